// A remote-configuration value as the vendor hands it out: text underneath, converted on read.
#pragma once

#include <cstdint>
#include <string>

namespace stage::sdk {

enum class ValueSource { Static, Default, Remote };

class RemoteConfigValue final {
 public:
  RemoteConfigValue() = default;
  RemoteConfigValue(std::string text, ValueSource source) : text_(std::move(text)), source_(source) {}

  // "true", "1", "yes" and "on", in any case, are true; every other text is false.
  [[nodiscard]] bool AsBool() const;
  // The whole text as a decimal integer or a number with a point, else 0.
  [[nodiscard]] std::int64_t AsLong() const;
  [[nodiscard]] double AsDouble() const;
  [[nodiscard]] const std::string& AsString() const { return text_; }
  [[nodiscard]] ValueSource Source() const { return source_; }

 private:
  std::string text_;
  ValueSource source_ = ValueSource::Static;
};

}  // namespace stage::sdk
