/*
 * Parses both level lists once, at construction, and answers lookups from the configured list
 * first, then from the built-in one. A text that fails to parse is logged and leaves its list at
 * its default.
 */
#include "Engine/Manager/LevelList.h"

#include <string>

#include "stage/base/Log.h"

namespace Engine::Manager {

namespace {

std::string KeyText() { return "\"" + std::string(EnemyConfig::kConfigKey) + "\""; }

}  // namespace

LevelList::LevelList(std::string_view levelListText, std::string_view builtInLevelListText) {
  auto configured = EnemyConfig::Parse(levelListText);
  if (configured) {
    configured_ = std::move(configured).Value();
  } else {
    stage::Log::Error("The level list " + KeyText() + " is not usable (" + configured.Error() +
                      "); the built-in levels are used");
  }
  auto builtIn = EnemyConfig::Parse(builtInLevelListText);
  if (builtIn) {
    builtIn_ = std::move(builtIn).Value();
  } else {
    stage::Log::Error("The built-in level list " + KeyText() + " is not usable (" + builtIn.Error() + ")");
  }
}

const Strategy::Level::EnemyStrategy* LevelList::GetEnemyStrategy(int level) const {
  // Empty when the configured text did not parse; the constructor has reported that already, so
  // lookups then go to the built-in list without another log line. A parsed list that lacks the
  // level logs on each lookup.
  if (configured_) {
    if (const auto* record = configured_->Find(level)) return record;
    stage::Log::Error("The level list " + KeyText() + " has no usable record for level " + std::to_string(level) +
                      "; the built-in record is used");
  }
  const auto* record = builtIn_.Find(level);
  if (record == nullptr) stage::Log::Error("There is no record for level " + std::to_string(level));
  return record;
}

}  // namespace Engine::Manager
