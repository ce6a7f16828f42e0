/*
 * Parses the level list from JSON and looks records up by level number, which is their position in
 * the list.
 */
#include "Engine/Manager/EnemyConfig.h"

#include "stage/base/Json.h"

namespace Engine::Manager {

stage::Result<EnemyConfig> EnemyConfig::Parse(std::string_view text) {
  auto json = stage::ParseJson(text);
  if (!json) return stage::Result<EnemyConfig>::Fail(json.Error());
  if (!json.Value().is_object()) return stage::Result<EnemyConfig>::Fail("not a JSON object");
  EnemyConfig config;
  for (const stage::Json& record : stage::JsonValue(json.Value(), "levels", stage::Json::array())) {
    if (record.is_object()) {
      config.LevelEnenyStrategys.emplace_back(Strategy::Level::EnemyStrategy::FromJson(record));
    } else {
      // The empty entry holds the place, since skipping it would shift all later levels down by
      // one.
      config.LevelEnenyStrategys.emplace_back(std::nullopt);
    }
  }
  return stage::Result<EnemyConfig>::Ok(std::move(config));
}

const Strategy::Level::EnemyStrategy* EnemyConfig::Find(int level) const {
  if (level < 0 || static_cast<std::size_t>(level) >= LevelEnenyStrategys.size()) return nullptr;
  const auto& record = LevelEnenyStrategys[static_cast<std::size_t>(level)];
  // The pointer leads into the vector, so it is valid only while this config lives and its list is
  // unchanged.
  return record ? &*record : nullptr;
}

}  // namespace Engine::Manager
