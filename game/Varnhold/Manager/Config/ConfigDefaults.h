// The built-in default of every configuration key the game reads, registered before the remote
// configuration starts so that every key has a usable value with no network at all.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "Varnhold/Manager/Config/ConfigManager.h"

namespace Varnhold::Manager {

struct InlineConfigDefault {
  std::string_view key;
  std::string_view text;
};

struct ResourceConfigDefault {
  std::string_view key;
  std::string_view path;
};

class ConfigDefaults final {
 public:
  ConfigDefaults() = delete;

  // Read instead of "pve_level_v2" while debug levels are on; defaults to the same levels.
  static constexpr std::string_view kPveLevelTest = "pve_level_test";
  // Shown by the booster shop after a forced fetch; empty by default.
  static constexpr std::string_view kDebugLevelConfig = "debug_level_config";

  // In registration order.
  [[nodiscard]] static std::span<const InlineConfigDefault> InlineTexts();
  [[nodiscard]] static std::span<const ResourceConfigDefault> Resources();

  // The built-in text of a key, for readers that fall back on it when a remote text is unusable;
  // "" for a key without one. Throws as Register does for a missing or malformed resource.
  [[nodiscard]] static std::string BuiltInText(std::string_view key);

  // Loads every resource first, so a missing or malformed one throws before any default is set;
  // then sets the inline texts, the resources and the two debug keys, in that order.
  static void Register(ConfigManager& config);
};

}  // namespace Varnhold::Manager
