// A store of values kept as JSON texts under keys.
#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "stage/base/Json.h"
#include "stage/base/Log.h"
#include "stage/task/Task.h"

namespace Omberlyn {

class IDataManager {
 public:
  static constexpr std::string_view ServiceName = "Omberlyn.IDataManager";
  using ServiceType = IDataManager;

  virtual ~IDataManager() = default;
  [[nodiscard]] virtual stage::Task<void> Initialize() = 0;

  // Nothing stored gives the default; a stored text that does not read as a T is logged and
  // gives the default too, so a damaged record never stops its reader.
  template <typename T>
  [[nodiscard]] T Get(const std::string& key, T defaultValue) {
    const std::string text = ReadText(key);
    if (text.empty()) return defaultValue;
    try {
      return stage::Json::parse(text).get<T>();
    } catch (const std::exception& error) {
      stage::Log::Error("[Omberlyn-Data] Ignoring the unreadable value of \"" + key + "\": " + error.what());
      return defaultValue;
    }
  }

  template <typename T>
  void Set(const std::string& key, const T& value) {
    WriteText(key, stage::DumpCompact(stage::Json(value)));
  }

 protected:
  // "" when nothing is stored.
  [[nodiscard]] virtual std::string ReadText(const std::string& key) = 0;
  virtual void WriteText(const std::string& key, const std::string& text) = 0;
};

}  // namespace Omberlyn
