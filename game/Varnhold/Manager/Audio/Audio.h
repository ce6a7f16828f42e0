// The game's music and sound ids; the numbers are fixed and shared by every subsystem.
#pragma once

#include <cstdint>

namespace Varnhold::Manager {

enum class Audio : std::int32_t {
  None = 0,
  MenuScene = 1,
  MenuBooster = 2,
  PlayingDual = 3,
  PlayingDefense = 4,
  PlayingAttack = 5,
  PlayingReforce = 6,
  Tap = 7,
  BuyWrong = 8,
  Buy = 9,
  BuyBooster = 10,
  BuySkill = 11,
  ChangeSkin = 12,
  Defense = 13,
  DropGold = 14,
  Digging = 15,
  Attack = 16,
  AttackCharge = 17,
  SummonMinion = 18,
  HitByArrow = 19,
  HitStatueByGiant = 20,
  WizardExplosion = 21,
  Broken = 22,
  StatueFall = 23,
  Laser = 24,
  PopupWin = 25,
  PopupDefeated = 26,
  Victory = 27,
  Defeated = 28,
  CoinsFly = 29,
  MarketAmbient = 30,
};

}  // namespace Varnhold::Manager
