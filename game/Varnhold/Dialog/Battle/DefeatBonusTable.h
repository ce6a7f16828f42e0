// What each troop bonus offered after a defeat is: its title, description, click text and what it
// grants the next battle.
#pragma once

#include <string>

#include "Engine/Strategy/DefeatBonus.h"

namespace Varnhold::Manager {
class BonusManager;
}

namespace Varnhold::Dialog {

struct DefeatBonusInfo {
  Engine::Strategy::DefeatBonus bonus;
  const char* title;
  const char* descriptionKey;
  // The start of the offer buttons' click texts, followed by " PayGem" or "Ads Button".
  const char* clickText;
};

// The bonus's row; null for a value outside the table.
[[nodiscard]] const DefeatBonusInfo* FindDefeatBonus(Engine::Strategy::DefeatBonus bonus);
// Writes the bonus's values into the bonus service, where the next battle reads them.
void GrantDefeatBonus(Manager::BonusManager& bonuses, Engine::Strategy::DefeatBonus bonus);

}  // namespace Varnhold::Dialog
