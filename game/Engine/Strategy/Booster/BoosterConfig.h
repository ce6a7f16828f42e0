// The booster table ("entity_booster_v3"): each booster type with its effects.
#pragma once

#include <map>
#include <string_view>

#include "Engine/Entities/EntityType.h"
#include "Engine/Strategy/Booster/EntityBooster.h"
#include "Engine/Strategy/IDBooster.h"
#include "stage/base/Result.h"

namespace Engine::Strategy::Booster {

struct BoosterConfig {
  static constexpr std::string_view kConfigKey = "entity_booster_v3";

  // A later entry of the same type replaces an earlier one.
  std::map<BoosterType, EntityBooster> EntityBoosters;

  // Fails on a text that is not a JSON object or a booster whose "type" is not a booster type;
  // absent members read as 0 or empty.
  [[nodiscard]] static stage::Result<BoosterConfig> Parse(std::string_view text);
  // The registered configuration's current text, or the built-in default with a log line when
  // the current text fails.
  [[nodiscard]] static BoosterConfig Read();
};

// The effect of an element's "id"; any other text is Unknown.
[[nodiscard]] IDBooster BoosterId(const ElementBooster& element);
// The unit kind of an element's "target"; kinds no booster can aim at (Minion, Catapult, Mine...)
// and unknown texts are Unknown, which no unit reads.
[[nodiscard]] Entities::EntityType BoosterTarget(const ElementBooster& element);

}  // namespace Engine::Strategy::Booster
