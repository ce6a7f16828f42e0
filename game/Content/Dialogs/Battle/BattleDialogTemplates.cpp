/*
 * Keeps the result dialogs in one table of path and builder, which both registering and loading
 * walk, so the two cannot drift apart. It also lays out the reward plate.
 */
#include "Content/Dialogs/Battle/BattleDialogTemplates.h"

#include <array>
#include <utility>

#include "Content/Dialogs/DialogKit.h"
#include "Content/Dialogs/TemplateTable.h"
#include "Content/Menu/MenuArt.h"

namespace Content::Dialogs {
namespace {

// A new result dialog needs a row here and a larger array size.
constexpr std::array<TemplateEntry, 5> kBattleTemplates{{
    {"Prefabs/Dialogs/DialogVictory", &BuildDialogVictory},
    {"Prefabs/Dialogs/DialogDefeated", &BuildDialogDefeated},
    {"Prefabs/Dialogs/DialogVictoryAnim", &BuildDialogVictoryAnim},
    {"Prefabs/Dialogs/DialogDefeatedAnim", &BuildDialogDefeatedAnim},
    {"Prefabs/Dialogs/DialogVictoryTutorial", &BuildDialogVictoryTutorial},
}};

}  // namespace

stage::Text& RewardPlate(stage::Object& parent, std::string name, const std::string& icon, const Art::Place& place) {
  stage::Object& plate = Plain(parent, std::move(name), Art::kInk.WithAlpha(0.78F), place).GetObject();
  // A 200x48 plate gives a 40 unit icon centred at -74, six in from the left edge. The amount is
  // then 148 wide around 23, from -51 to 97, clear of the icon's right edge at -54.
  const float iconSize = place.size.y - 8.0F;
  Menu::IconImage(plate, "Icon", icon, {{iconSize, iconSize}, {-place.size.x * 0.5F + iconSize * 0.5F + 6.0F, 0.0F}});
  return Art::Label(plate, "Amount", "0", static_cast<int>(place.size.y * 0.55F), stage::Color::White,
                    {{place.size.x - iconSize - 12.0F, place.size.y}, {iconSize * 0.5F + 3.0F, 0.0F}});
}

void RegisterBattleDialogTemplates() { RegisterTemplates(kBattleTemplates); }

std::vector<stage::Handle<const stage::Object>> BattleDialogTemplates() { return LoadTemplates(kBattleTemplates); }

}  // namespace Content::Dialogs
