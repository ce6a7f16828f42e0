// Stand-in for the analytics vendor that is only configured and started. It collects nothing
// (no location on a desktop): starting writes one line with the settings and the key masked.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "stage/sdk/JsonLinesSink.h"

namespace stage::sdk {

enum class StartOnlyLogLevel { Verbose, Debug, Info, Warning, Error };

class StartOnlyVendor final {
 public:
  explicit StartOnlyVendor(const std::filesystem::path& directory);

  class Builder final {
   public:
    explicit Builder(StartOnlyVendor& vendor) : vendor_(vendor) {}
    Builder& WithCrashReporting(bool enabled);
    Builder& WithLogEnabled(bool enabled);
    Builder& WithLogLevel(StartOnlyLogLevel level);
    Builder& WithReportLocation(bool enabled);
    Builder& WithAppVersion(std::string version);
    void Build(std::string_view apiKey);

   private:
    StartOnlyVendor& vendor_;
    bool crashReporting_ = false;
    bool logEnabled_ = false;
    StartOnlyLogLevel logLevel_ = StartOnlyLogLevel::Warning;
    bool reportLocation_ = false;
    std::string appVersion_;
  };

  [[nodiscard]] bool Started() const { return started_; }
  [[nodiscard]] JsonLinesSink& Sink() { return sink_; }

 private:
  JsonLinesSink sink_;
  bool started_ = false;
};

}  // namespace stage::sdk
