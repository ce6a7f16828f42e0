#include "Content/Dialogs/Battle/BattleDialogTemplates.h"

#include <array>
#include <utility>

#include "Content/Dialogs/DialogKit.h"
#include "Content/Menu/MenuArt.h"
#include "stage/core/Templates.h"

namespace Content::Dialogs {
namespace {

struct BattleTemplate {
  const char* path;
  void (*builder)(stage::Object&);
};

constexpr std::array<BattleTemplate, 5> kBattleTemplates{{
    {"Prefabs/Dialogs/DialogVictory", &BuildDialogVictory},
    {"Prefabs/Dialogs/DialogDefeated", &BuildDialogDefeated},
    {"Prefabs/Dialogs/DialogVictoryAnim", &BuildDialogVictoryAnim},
    {"Prefabs/Dialogs/DialogDefeatedAnim", &BuildDialogDefeatedAnim},
    {"Prefabs/Dialogs/DialogVictoryTutorial", &BuildDialogVictoryTutorial},
}};

}  // namespace

stage::Text& RewardPlate(stage::Object& parent, std::string name, const std::string& icon, const Art::Place& place) {
  stage::Object& plate = Plain(parent, std::move(name), Art::kInk.WithAlpha(0.78F), place).GetObject();
  const float iconSize = place.size.y - 8.0F;
  Menu::IconImage(plate, "Icon", icon, {{iconSize, iconSize}, {-place.size.x * 0.5F + iconSize * 0.5F + 6.0F, 0.0F}});
  return Art::Label(plate, "Amount", "0", static_cast<int>(place.size.y * 0.55F), stage::Color::White,
                    {{place.size.x - iconSize - 12.0F, place.size.y}, {iconSize * 0.5F + 3.0F, 0.0F}});
}

void RegisterBattleDialogTemplates() {
  for (const BattleTemplate& entry : kBattleTemplates) stage::Templates::Register(entry.path, entry.builder);
}

std::vector<stage::Handle<const stage::Object>> BattleDialogTemplates() {
  std::vector<stage::Handle<const stage::Object>> templates;
  templates.reserve(kBattleTemplates.size());
  for (const BattleTemplate& entry : kBattleTemplates) templates.emplace_back(stage::Templates::Load(entry.path));
  return templates;
}

}  // namespace Content::Dialogs
