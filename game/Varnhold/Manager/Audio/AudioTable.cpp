/*
 * Supplies the clip names and volume for each sound id, and for some ids the clip that belongs to
 * a unit kind. BuildTable fills the table once and All gives a view of it. UnitClipIndex returns a
 * position in the clip list of the matching entry, so the unit tables and the clip lists have to
 * change together.
 */
#include "Varnhold/Manager/Audio/AudioTable.h"

#include <array>
#include <string_view>
#include <utility>

namespace Varnhold::Manager {
namespace {

// One clip per character of `digits`, the prefix followed by that character.
std::vector<std::string> Numbered(std::string_view prefix, std::string_view digits) {
  // Works character by character: prefix "SFX_Miner_" with "123" gives SFX_Miner_1, SFX_Miner_2
  // and SFX_Miner_3. A two-digit number cannot be expressed, as "10" would give one clip ending in
  // 1 and one ending in 0.
  std::vector<std::string> names;
  for (const char digit : digits) names.push_back(std::string(prefix) + digit);
  return names;
}

// Music and Sound differ only in the volume they put into the entry.
AudioEntry Music(Audio id, std::vector<std::string> clips) { return {id, std::move(clips), AudioTable::kMusicVolume}; }
AudioEntry Sound(Audio id, std::vector<std::string> clips) { return {id, std::move(clips), AudioTable::kSoundVolume}; }

// Entries follow the order of the Audio values, without None, so the entry for value n is at
// position n - 1.
std::vector<AudioEntry> BuildTable() {
  return {
      Music(Audio::MenuScene, {"Music_main_menu"}),
      Music(Audio::MenuBooster, Numbered("sfx_music_mainmenu_", "123")),
      Music(Audio::PlayingDual, {"Music_mode_dual"}),
      Music(Audio::PlayingDefense, {"Music_mode_defense"}),
      Music(Audio::PlayingAttack, {"Music_attack"}),
      Music(Audio::PlayingReforce, {"Music_reforce"}),
      Sound(Audio::Tap, {"UISFX_Tap"}),
      Sound(Audio::BuyWrong, {"UISFX_Tap_Error"}),
      Sound(Audio::Buy, Numbered("SFX_Buy_", "123456")),
      Sound(Audio::BuyBooster, {"SFX_Buy_Item"}),
      Sound(Audio::BuySkill, {"SFX_Upgrade"}),
      Sound(Audio::ChangeSkin, {"SFX_Evolve"}),
      Sound(Audio::Defense, Numbered("SFX_Defense_", "1234")),
      Sound(Audio::DropGold, Numbered("SFX_DropGold_", "123")),
      Sound(Audio::Digging, Numbered("SFX_Miner_", "123")),
      Sound(Audio::Attack, Numbered("SFX_attack_", "23456789")),
      Sound(Audio::AttackCharge, {"SFX_Sword_Charge"}),
      Sound(Audio::SummonMinion, {"SFX_Summon_Minion"}),
      Sound(Audio::HitByArrow, Numbered("SFX_Hit_By_Arrow_", "12")),
      Sound(Audio::HitStatueByGiant, Numbered("SFX_Giant_Hit_Tower_", "123")),
      Sound(Audio::WizardExplosion, {"SFX_Fireball_Explotion"}),
      Sound(Audio::Broken, Numbered("SFX_Break_Tower_", "1234")),
      Sound(Audio::StatueFall, {"SFX_Destroy_Statue"}),
      Sound(Audio::Laser, {"SFX_laser_loop"}),
      Sound(Audio::PopupWin, {"UISFX_popup_1"}),
      Sound(Audio::PopupDefeated, {"UISFX_popup_2"}),
      Sound(Audio::Victory, {"victory"}),
      Sound(Audio::Defeated, {"UISFX_Lose_popup"}),
      Sound(Audio::CoinsFly, {"soundCoinFly"}),
      Sound(Audio::MarketAmbient, {"sfx_medieval_market_ambient"}),
  };
}

using Engine::Entities::EntityType;
using UnitPosition = std::pair<EntityType, std::size_t>;

// Positions count from 0 while the clip names count from 1: Miner gets SFX_Buy_1, and Giant,
// Healer and Catapult share position 5, SFX_Buy_6.
constexpr std::array<UnitPosition, 8> kBuy{{{EntityType::Miner, 0},
                                            {EntityType::Sword, 1},
                                            {EntityType::Archer, 2},
                                            {EntityType::Spear, 3},
                                            {EntityType::Wizard, 4},
                                            {EntityType::Giant, 5},
                                            {EntityType::Healer, 5},
                                            {EntityType::Catapult, 5}}};
// The Attack clips begin at 2, so position n is the clip numbered n + 2: Archer at 1 gets
// SFX_attack_3 and Catapult at 7 gets SFX_attack_9.
constexpr std::array<UnitPosition, 11> kAttack{{{EntityType::Sword, 0},
                                                {EntityType::Minion, 0},
                                                {EntityType::Archer, 1},
                                                {EntityType::Spear, 2},
                                                {EntityType::SpearLegend, 2},
                                                {EntityType::Wizard, 3},
                                                {EntityType::Giant, 4},
                                                {EntityType::Boss, 4},
                                                {EntityType::ArcherTower, 5},
                                                {EntityType::Healer, 6},
                                                {EntityType::Catapult, 7}}};

// A unit without a row gives nullopt, as Miner does in kAttack, so callers must handle the lack of
// a position.
template <std::size_t N>
std::optional<std::size_t> Lookup(const std::array<UnitPosition, N>& table, EntityType unit) {
  for (const auto& [kind, position] : table) {
    if (kind == unit) return position;
  }
  return std::nullopt;
}

}  // namespace

std::span<const AudioEntry> AudioTable::All() {
  // Built on the first call and kept until the program exits, so the returned span stays valid
  // between calls.
  static const std::vector<AudioEntry> table = BuildTable();
  return table;
}

std::optional<std::size_t> AudioTable::UnitClipIndex(Audio id, Engine::Entities::EntityType entityType) {
  switch (id) {
    case Audio::Buy: return Lookup(kBuy, entityType);
    case Audio::Attack: return Lookup(kAttack, entityType);
    // Has an answer for every unit kind: Statue gets position 1, SFX_Hit_By_Arrow_2, and the
    // others get position 0, SFX_Hit_By_Arrow_1.
    case Audio::HitByArrow: return std::size_t{entityType == EntityType::Statue ? 1U : 0U};
    default: return std::nullopt;
  }
}

}  // namespace Varnhold::Manager
