// Stand-in for the crash reporter's breadcrumb log: crash_breadcrumbs.jsonl records {t, text}.
#pragma once

#include <filesystem>
#include <string_view>

#include "stage/sdk/JsonLinesSink.h"

namespace stage::sdk {

class CrashReporter final {
 public:
  explicit CrashReporter(const std::filesystem::path& directory);

  void Log(std::string_view text);

  [[nodiscard]] JsonLinesSink& Sink() { return sink_; }

 private:
  JsonLinesSink sink_;
};

}  // namespace stage::sdk
