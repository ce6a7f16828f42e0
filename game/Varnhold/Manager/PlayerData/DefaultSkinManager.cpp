/*
 * Turns a unit's or statue's total of skill upgrades into the name of the skin it wears, and
 * remembers for each of the player's kinds the chosen tier, the highest tier reached and a red
 * dot. GetSkinName drives the work: TierOf computes a tier, a new best for the player goes through
 * Unlock to be stored and announced, and otherwise the stored choice wins. The tier is a position
 * in the name lists, so their order and length must agree. Initialize has to run first, because it
 * replaces the tiers held in memory with the saved ones.
 */
#include "Varnhold/Manager/PlayerData/DefaultSkinManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string_view>

#include "Varnhold/Analytics/AnalyticsController.h"
#include "Varnhold/Manager/Storage/SaveKeys.h"
#include "Varnhold/Manager/Storage/SavedRecord.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "Varnhold/Manager/PlayerData/UpgradeManager.h"
#include "stage/base/Log.h"

namespace Varnhold::Manager {

using Engine::Entities::EntityType;
using Engine::Entities::EntityTypeNames;
using Engine::Entities::FactionType;
using Engine::Strategy::Skill::ISkillManager;

namespace {

constexpr std::string_view kUnlockCategory = "display_upgrade";

// Skill records that never count towards a skin.
constexpr std::string_view kUncountedSkills[] = {"skill_buy_speed", "defend_unit"};

// Kinds without a name table wear "Level<n>" or "Enemy<n>" for n up to this tier.
constexpr std::int32_t kPlainMaxTier = 3;
// Upgrades per tier, rounded up: totals 1 to 10 give tier 1, 11 to 20 give tier 2, and anything
// above gives tier 3.
constexpr std::int32_t kPlainTierSkills = 10;

constexpr std::int32_t kUnitTiers = 4;
constexpr std::string_view kTierSuffixes[kUnitTiers] = {"I", "II", "III", "IV"};

using Names = std::vector<std::string_view>;

// One tier indexes all three prefix lists, so they need the same length and order: position 1 is
// "egypt", "Enemy_egypt" and "Egypt". A prefix added to one list must be added to the others at
// the same place.
struct UnitSkins {
  EntityType type;
  Names allyPrefixes;
  Names enemyPrefixes;
  Names displayPrefixes;
  std::string_view unitName;
};

// Built on the first call and kept until the program ends, so the pointers FindUnit returns into
// it stay valid. The spelling differs between units, such as "ice" for Miner and "Ice" for Wizard,
// and goes into the skin name unchanged.
const std::vector<UnitSkins>& UnitTables() {
  static const std::vector<UnitSkins> tables{
      {EntityType::Miner,
       {"Level", "egypt", "ice", "japan", "lama"},
       {"Enemy", "Enemy_egypt", "Enemy_ice", "Enemy_japan", "Enemy_lama"},
       {"Basic", "Egypt", "Frost", "Japan", "Rome"},
       "Miner"},
      {EntityType::Sword,
       {"Level", "egypt", "ice", "japan", "lama", "viking"},
       {"Enemy", "Enemy_egypt", "Enemy_ice", "Enemy_japan", "Enemy_lama", "Enemy_viking"},
       {"Basic", "Egypt", "Frost", "Japan", "Rome", "Viking"},
       "Swordmen"},
      {EntityType::Archer,
       {"Level", "egypt", "ice", "japan", "lama"},
       {"Enemy", "Enemy_egypt", "Enemy_ice", "Enemy_japan", "Enemy_lama"},
       {"Basic", "Egypt", "Frost", "Japan", "Rome"},
       "Archer"},
      {EntityType::Spear,
       {"Level", "egypt", "ice", "japan", "lama", "viking"},
       {"Enemy", "Enemy_egypt", "Enemy_ice", "Enemy_japan", "Enemy_lama", "viking"},
       {"Basic", "Egypt", "Frost", "Japan", "Rome", "Viking"},
       "Spear"},
      {EntityType::Wizard,
       {"Level", "egypt", "Ice", "lama"},
       {"Enemy", "Enemy_egypt", "Enemy_Ice", "Enemy_lama"},
       {"Basic", "Egypt", "Frost", "Rome"},
       "Wizard"},
      {EntityType::Giant,
       {"Level", "egypt", "Ice", "japan", "viking"},
       {"Enemy", "Enemy_egypt", "Enemy_Ice", "Enemy_japan", "Enemy_viking"},
       {"Basic", "Egypt", "Frost", "Japan", "Viking"},
       "Giant"},
  };
  return tables;
}

// The position is the tier, not the number inside the name: tier 4 is "Level2".
const Names kStatueSkinNames = {"Level0",  "Level1",  "statue1", "statue2", "Level2",
                                "statue3", "statue4", "statue5", "Level3"};
// Runs parallel to kStatueSkinNames, so tier 4 is "Queen Statue" here. Both lists must keep the
// same length.
const Names kStatueDisplayNames = {"Basic Statue", "Prince Statue", "Sword Statue", "Archer Statue", "Queen Statue",
                                   "Spear Statue", "Wizard Statue", "Giant Statue", "King Statue"};

// Gives null for the statue as well, since its names are held separately; callers therefore test
// for Statue first.
const UnitSkins* FindUnit(EntityType type) {
  const auto& tables = UnitTables();
  const auto found =
      std::find_if(tables.begin(), tables.end(), [type](const UnitSkins& unit) { return unit.type == type; });
  return found == tables.end() ? nullptr : &*found;
}

bool HasNameTable(EntityType type) { return type == EntityType::Statue || FindUnit(type) != nullptr; }

// The last tier of the player's names of the kind.
std::int32_t PlayerMaxTier(EntityType type) {
  if (type == EntityType::Statue) return static_cast<std::int32_t>(kStatueSkinNames.size()) - 1;
  const UnitSkins* unit = FindUnit(type);
  // Sword has six prefixes, so its last tier is 6 * 4 - 1 = 23; Miner with five ends at 19.
  return unit == nullptr ? kPlainMaxTier : static_cast<std::int32_t>(unit->allyPrefixes.size()) * kUnitTiers - 1;
}

// Never returns, which is why callers can use the unit pointer right after their null check.
[[noreturn]] void ThrowNoTable(EntityType type) {
  throw std::invalid_argument("There is no skin table for " + EntityTypeNames().Name(type));
}

std::vector<std::string> ToStrings(const Names& names) { return {names.begin(), names.end()}; }

// Takes 64 bits so that a sum built from a full 32-bit total is clamped before it is narrowed.
// maxTier must not be negative, as std::clamp needs its lower bound to be no greater than the
// upper one.
std::int32_t ClampTier(std::int64_t tier, std::int32_t maxTier) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(tier, 0, maxTier));
}

}  // namespace

DefaultSkinManager::DefaultSkinManager(DataManager& dataManager, [[maybe_unused]] StoreManager& storeManager)
    : dataManager_(dataManager) {}

stage::Task<bool> DefaultSkinManager::Initialize() {
  // Only the first call loads; later calls hand back the same finished task and leave the tiers in
  // memory alone.
  if (!initializeTask_.Valid()) {
    data_ = Data{};
    if (auto saved = SavedRecord::Read(dataManager_, std::string(SaveKeys::kSkinDataManager))) Load(*saved);
    initializeTask_ = stage::Task<bool>::FromResult(true);
  }
  return initializeTask_;
}

std::vector<std::string> DefaultSkinManager::GenerateSkinNames(EntityType type, FactionType faction) const {
  // Statues look the same for both factions, so the faction is ignored here.
  if (type == EntityType::Statue) return ToStrings(kStatueSkinNames);
  const UnitSkins* unit = FindUnit(type);
  if (unit == nullptr) ThrowNoTable(type);
  const Names& prefixes = faction == FactionType::Ally ? unit->allyPrefixes : unit->enemyPrefixes;
  std::vector<std::string> names;
  names.reserve(prefixes.size() * kUnitTiers);
  // The round is the outer loop, so a player passes through all prefixes before the number rises.
  // For an allied Miner, index 7 is round 1, prefix 2: "ice1".
  for (std::int32_t tier = 0; tier < kUnitTiers; ++tier) {
    for (const std::string_view prefix : prefixes) names.push_back(std::string(prefix) + std::to_string(tier));
  }
  return names;
}

std::vector<std::string> DefaultSkinManager::GenerateSkinDisplayName(EntityType type) const {
  if (type == EntityType::Statue) return ToStrings(kStatueDisplayNames);
  const UnitSkins* unit = FindUnit(type);
  if (unit == nullptr) ThrowNoTable(type);
  std::vector<std::string> names;
  names.reserve(unit->displayPrefixes.size() * kUnitTiers);
  // Uses the same nesting as GenerateSkinNames, so index 7 of Miner is "Frost Miner II", matching
  // "ice1".
  for (const std::string_view suffix : kTierSuffixes) {
    for (const std::string_view prefix : unit->displayPrefixes) {
      names.push_back(std::string(prefix) + " " + std::string(unit->unitName) + " " + std::string(suffix));
    }
  }
  return names;
}

// For the player this is more than a query: it can store a new tier, write the save and send an
// analytics event. Other factions leave the record untouched.
std::string DefaultSkinManager::GetSkinName(std::int32_t totalSkill, const ISkillManager& skillManager, EntityType type,
                                            FactionType faction) {
  const bool player = faction == FactionType::Ally;
  std::int32_t tier = TierOf(totalSkill, skillManager, type, faction);
  if (player) {
    const SkinIndex stored = GetSkinIndex(type);
    // The comparison is with the highest tier, not the chosen one. A player who reached 5 and
    // picked 2 keeps 2 until tier 6 is reached, and a falling total never takes a tier away.
    if (tier > stored.highest) {
      Unlock(type, tier);
    } else {
      tier = stored.chosen;
    }
  }
  // Kinds without a table must leave here, because GenerateSkinNames throws for them.
  if (!HasNameTable(type)) return (player ? "Level" : "Enemy") + std::to_string(tier);
  return GenerateSkinNames(type, faction).at(static_cast<std::size_t>(tier));
}

SkinIndex DefaultSkinManager::GetSkinIndex(EntityType type) const {
  // Looks up with find rather than operator[], so asking about a kind never adds an entry that
  // would then be saved.
  const auto found = data_.MaxSkinIndex.find(type);
  return found == data_.MaxSkinIndex.end() ? SkinIndex{} : found->second;
}

bool DefaultSkinManager::UpdateCurrentIndex(EntityType type, std::int32_t index) {
  const auto found = data_.MaxSkinIndex.find(type);
  if (found == data_.MaxSkinIndex.end() || found->second.chosen == index) return false;
  // Tiers 0 to highest are allowed, both ends included: with a highest of 3, index 3 passes and 4
  // is refused.
  if (index < 0 || index > found->second.highest) {
    stage::Log::Warning("The skin tier " + std::to_string(index) + " of " + EntityTypeNames().Name(type) +
                        " has not been reached");
    return false;
  }
  // Choosing another skin also counts as having seen the new one, so the red dot goes out.
  found->second = {index, found->second.highest, false};
  Save();
  return true;
}

void DefaultSkinManager::ClearRedDot(EntityType type) {
  const auto found = data_.MaxSkinIndex.find(type);
  if (found == data_.MaxSkinIndex.end()) return;
  found->second.redDot = false;
  Save();
}

// Counts how many upgrades the kind can receive in all: a skill with Max 50 and step 5 adds 10,
// and one with Max 7 and step 2 adds 3. UpgradeManager is resolved on each call, so it must be
// registered by then.
std::int32_t DefaultSkinManager::GetMaxLevel(EntityType type, const ISkillManager& skillManager) const {
  const auto* entity = skillManager.GetEntitySkill(type);
  // A kind without skills yields 0, which TierOf turns into tier 0.
  if (entity == nullptr) return 0;
  const SkillLevels steps = ServiceLocator::Resolve<UpgradeManager>().GetStepSkill(type);
  std::int64_t total = 0;
  // Steps are matched to skills by position, so the index must advance over uncounted skills too.
  for (std::size_t i = 0; i < entity->Skills.size(); ++i) {
    const auto& skill = entity->Skills[i];
    if (std::find(std::begin(kUncountedSkills), std::end(kUncountedSkills), skill.Name) != std::end(kUncountedSkills)) {
      continue;
    }
    // A step of zero would divide by zero; it counts as one upgrade per level.
    const std::int32_t step = i < steps.size() ? std::max(steps[i], 1) : 1;
    total += skill.Max / step;
  }
  // The sum is kept in 64 bits and held at the 32-bit limits, so large tables cannot wrap to a
  // wrong sign.
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(total, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

std::int32_t DefaultSkinManager::TierOf(std::int32_t totalSkill, const ISkillManager& skillManager, EntityType type,
                                        FactionType faction) const {
  // Totals may be negative or huge (remote tables, enemy plans): the tier stays within the names.
  if (!HasNameTable(type))
    return ClampTier((std::int64_t{totalSkill} + kPlainTierSkills - 1) / kPlainTierSkills, kPlainMaxTier);
  const auto count = static_cast<std::int32_t>(GenerateSkinNames(type, faction).size());
  // Upgrades per tier. Dividing as double keeps the fraction that ceil needs. Miner has 20 names,
  // so a maximum of 60 gives step 3.
  const auto step = static_cast<std::int64_t>(std::ceil(static_cast<double>(GetMaxLevel(type, skillManager)) / count));
  // A maximum of zero or less leaves no usable step; returning here also avoids a division by zero
  // below.
  if (step <= 0) return 0;
  // Rounds up, so the first upgrade already leaves tier 0. With step 3, a total of 7 gives (7 + 2)
  // / 3 = 3, while 60 gives 20 and is clamped to 19.
  return ClampTier((std::int64_t{totalSkill} + step - 1) / step, count - 1);
}

void DefaultSkinManager::Unlock(EntityType type, std::int32_t tier) {
  // Replaces any earlier choice and lights the red dot. Saving comes before the announcement, so
  // an exception while naming or tracking finds the tier already stored.
  data_.MaxSkinIndex[type] = {tier, tier, true};
  Save();
  // Only the kinds with display names have a name to announce.
  if (!HasNameTable(type)) return;
  const auto& controller = Analytics::AnalyticsController::GetInstance();
  // The tier was bounded by the allied skin names but indexes the display names here; at() throws
  // if that list is shorter.
  const std::string displayName = GenerateSkinDisplayName(type).at(static_cast<std::size_t>(tier));
  controller.TrackEventUnlock(std::string(kUnlockCategory),
                              Analytics::AnalyticsController::ConvertToTrackingName(displayName));
}

void DefaultSkinManager::Load(const stage::Json& saved) {
  const auto stored = SavedRecord::MapFromJson<EntityType, stage::Json>(
      stage::JsonValue(saved, "MaxSkinIndex", stage::Json::object()), EntityTypeNames(), {});
  // Item1 is the chosen tier, Item2 the highest and Item3 the red dot, as Save writes them; change
  // both sides together.
  for (const auto& [type, triple] : stored) {
    const SkinIndex read{stage::JsonValue(triple, "Item1", 0), stage::JsonValue(triple, "Item2", 0),
                         stage::JsonValue(triple, "Item3", false)};
    // A tier past the names (or a chosen tier never reached) would dress units in a missing skin.
    const std::int32_t highest = ClampTier(read.highest, PlayerMaxTier(type));
    // The highest tier is clamped first because it bounds the chosen one. A Miner saved as chosen
    // 25, highest 30 becomes 19 and 19.
    const SkinIndex index{ClampTier(read.chosen, highest), highest, read.redDot};
    // A corrected entry is kept, not dropped. The correction lives in memory until the next Save.
    if (index != read)
      stage::Log::Warning("The saved skin tiers of " + EntityTypeNames().Name(type) + " were out of range");
    data_.MaxSkinIndex[type] = index;
  }
}

void DefaultSkinManager::Save() {
  stage::Json tiers = stage::Json::object();
  for (const auto& [type, index] : data_.MaxSkinIndex) {
    // The entity names are the keys in the record and Load reads them through the same table, so
    // renaming a kind there cuts it off from its saved tiers.
    tiers[EntityTypeNames().Name(type)] = {{"Item1", index.chosen}, {"Item2", index.highest}, {"Item3", index.redDot}};
  }
  SavedRecord::Write(dataManager_, std::string(SaveKeys::kSkinDataManager), stage::Json{{"MaxSkinIndex", tiers}});
}

}  // namespace Varnhold::Manager
