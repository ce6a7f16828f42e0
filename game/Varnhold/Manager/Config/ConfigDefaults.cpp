/*
 * Holds the default texts in two tables, JSON written here and JSON files named by path, and
 * copies both into the configuration manager. Register walks the tables once before the service
 * starts, while BuiltInText searches them later for a single key. The keys are the exact strings
 * readers pass, so renaming one here cuts its readers off from the default.
 */
#include "Varnhold/Manager/Config/ConfigDefaults.h"

#include <array>
#include <string>
#include <vector>

#include "Varnhold/Manager/Startup/ServiceLocator.h"

namespace Varnhold::Manager {

namespace {

// This text and the ones below must stay valid JSON objects, because readers pick single members
// out of them by name.
constexpr std::string_view kFunctionConfig = R"({
"pvp_button_in_booster_dialog": 1,
"reinforcement_popup": 1,
"blood_effect": 1,
"ads_soldiers_in_game": 1,
"random_rewards_in_defeated": 1,
"hourly_gift_delay_minute": 0,
"hourly_gift_reset_hours": 8,
"enemy_die_half": 1,
"enemy_delay_retreat": 1,
"gem_free_in_game": 1
})";

constexpr std::string_view kBehaviorConfig = R"({
"swordman_combo": 1,
"beaten_thrown": 1,
"attack_random_y": 1,
"change_target": 1,
"miner_attack": 1,
"miner_change_soldier": 1,
"recommend_booster": 1,
"create_extra_soldier": 1
})";

constexpr std::string_view kOptionConfig = R"({
"show_popup_hourly": 1,
"gems_ads_button_booster_dialog": 1,
"coins_ads_button_upgrade_dialog": 1,
"show_watch_more_video": 1,
"popup_vip_2x": 1,
"total_free_gems": 5,
"reset_free_gems_hour": 12,
"total_free_coins": 5,
"reset_free_coins_hour": 3,
"free_coins_amounts": [1000, 2000, 4000, 6000, 10000]
})";

constexpr std::string_view kTutorialLevel = R"({
"use_booster_tutorial": 1,
"retreat_attack_tutorial": 2
})";

// The four members for free gems and free coins also stand in kOptionConfig with the same values.
// A reader gets the one under the key it names, so changing a number here leaves the other as it
// was.
constexpr std::string_view kGeneralConfig = R"({
"begin_coins": 5000,
"begin_gems": 0,
"play_cost": 100,
"threshold_levels": [5, 10, 20, 30, 1000],
"levelcosts": [100, 200, 300, 400, 500],
"win_rewarded": 1000,
"win_bonus_min_10": 200,
"win_bonus_min_5": 400,
"total_free_gems": 5,
"reset_free_gems_hour": 12,
"total_free_coins": 5,
"reset_free_coins_hour": 3,
"gems_for_reinforcements": 12
})";

constexpr std::string_view kAdsConfig = R"({
"interstitial_on": 1,
"interstitial_start_game": 0,
"interstitial_end_game": 1,
"interstitial_end_game_level_1": 1,
"interstitial_end_game_level_2": 1,
"interstitial_end_game_level_3": 1,
"interstitial_end_game_level_win": 1,
"interstitial_end_game_level_lose": 1,
"banner_on": 0,
"banner_gameplay_on": 0
})";

// These members are fractions and need the float getter to keep their value.
constexpr std::string_view kEnemyControl = R"({
"stronger_for_attack": 0.3,
"weaker_for_retreat": 0.5,
"weaker_for_defense": 0.5,
"statue_weaker_for_defense": 0.3
})";

constexpr std::array kInline{
    InlineConfigDefault{"function_config", kFunctionConfig},
    InlineConfigDefault{"behavior_config_v2", kBehaviorConfig},
    InlineConfigDefault{"option_config_v2", kOptionConfig},
    InlineConfigDefault{"tutorial_level", kTutorialLevel},
    InlineConfigDefault{"general_config", kGeneralConfig},
    InlineConfigDefault{"ads_config_v2", kAdsConfig},
    InlineConfigDefault{"enemy_control", kEnemyControl},
};

// Named once because Register compares against it to find the level text that the test key shares.
constexpr std::string_view kPveLevelKey = "pve_level_v2";

// Key and path are independent: "entity_skills_v4", for example, is filled from
// "Configs/entity_skills_lang".
constexpr std::array kResources{
    ResourceConfigDefault{"entity_creator_v2", "Configs/entity_creator_v2"},
    ResourceConfigDefault{"entity_skills_v4", "Configs/entity_skills_lang"},
    ResourceConfigDefault{"entity_booster_v3", "Configs/entity_booster_lang"},
    ResourceConfigDefault{kPveLevelKey, "Configs/pve_level_v2"},
    ResourceConfigDefault{"iap_config_v5", "Configs/iap_config_v5"},
    ResourceConfigDefault{"pvp_config_v2", "Configs/pvp_config_v2"},
    ResourceConfigDefault{"vip_config", "Configs/vip_config"},
    ResourceConfigDefault{"empire", "Configs/empire"},
};

}  // namespace

std::span<const InlineConfigDefault> ConfigDefaults::InlineTexts() { return kInline; }

std::span<const ResourceConfigDefault> ConfigDefaults::Resources() { return kResources; }

// Searches the inline table first, then the resources, whose file is loaded again on each call.
// The two debug keys are in neither table, so they get the final return although Register sets a
// default for them.
std::string ConfigDefaults::BuiltInText(std::string_view key) {
  for (const InlineConfigDefault& entry : kInline) {
    if (entry.key == key) return std::string(entry.text);
  }
  for (const ResourceConfigDefault& resource : kResources) {
    if (resource.key == key) return ServiceLocator::GetMinifyJsonFromFile(resource.path);
  }
  return "";
}

// Meant to run once per manager: NimbusConfigManager throws on a key that already has a default.
// It sets 17 keys: 7 inline, 8 from resources and the 2 debug keys.
void ConfigDefaults::Register(ConfigManager& config) {
  std::vector<std::string> resourceTexts;
  resourceTexts.reserve(kResources.size());
  for (const ResourceConfigDefault& resource : kResources) {
    resourceTexts.push_back(ServiceLocator::GetMinifyJsonFromFile(resource.path));
  }
  for (const InlineConfigDefault& entry : kInline) config.SetDefaultString(std::string(entry.key), std::string(entry.text));
  std::string pveLevels;
  for (std::size_t index = 0; index < kResources.size(); ++index) {
    // Keeps the level text for the test key, which saves loading the same file twice.
    if (kResources[index].key == kPveLevelKey) pveLevels = resourceTexts[index];
    config.SetDefaultString(std::string(kResources[index].key), resourceTexts[index]);
  }
  config.SetDefaultString(std::string(kPveLevelTest), pveLevels);
  config.SetDefaultString(std::string(kDebugLevelConfig), "");
}

}  // namespace Varnhold::Manager
