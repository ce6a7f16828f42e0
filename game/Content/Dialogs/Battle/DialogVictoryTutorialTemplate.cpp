// The end of the first-battle tutorial: glowing lights behind a large star, the completed header
// with its reward line (or the plain header), and the next button.
#include "Content/Battle/HudIcons.h"
#include "Content/Dialogs/Battle/BattleDialogTemplates.h"
#include "Content/Dialogs/DialogKit.h"
#include "Content/Menu/MenuArt.h"
#include "Varnhold/Dialog/Battle/DialogVictoryTutorial.h"
#include "Varnhold/UI/Common/LocalizeText.h"

namespace Content::Dialogs {
namespace {

constexpr stage::Vector2 kWindow{680.0F, 500.0F};

}  // namespace

void BuildDialogVictoryTutorial(stage::Object& root) {
  Battle::RegisterHudIcons();
  auto& dialog = root.AddComponent<Varnhold::Dialog::DialogVictoryTutorial>();
  stage::Object& window = OpenDialogWindow(root, dialog, 0.7F, kWindow);
  // Largest first: later children are drawn over earlier ones, so the 180 ring lies over the 240
  // one, and the star, added after the loop at the same centre, over both. dialog.lights keeps
  // this order.
  for (const float size : {240.0F, 180.0F}) {
    stage::Image& light = Plain(window, "Light", Art::kGold.WithAlpha(0.35F), {{size, size}, {0.0F, 40.0F}});
    light.SetSprite(Battle::kRingIcon);
    dialog.lights.emplace_back(&light);
  }
  Menu::IconImage(window, "Star", Battle::kStarIcon, {{140.0F, 140.0F}, {0.0F, 40.0F}});
  stage::Text& completed = Art::LocalizedLabel(window, "HeaderCompleted", "tutorial_completed", 44, Art::kInk,
                                               {{kWindow.x - 40.0F, 60.0F}, {0.0F, kWindow.y * 0.5F - 50.0F}});
  stage::Text& done = Art::LocalizedLabel(window, "HeaderDone", "well_done", 44, Art::kInk,
                                          {{kWindow.x - 40.0F, 60.0F}, {0.0F, kWindow.y * 0.5F - 50.0F}});
  // Both headers occupy the same place, 640 wide at y 200 (500 * 0.5 - 50), so one has to be off
  // or their words would overlap. The completed one starts visible.
  done.GetObject().SetActive(false);
  // The order counts: index 0 is the completed header and index 1 the plain one. Whole objects are
  // stored, since a header is switched by its active state.
  dialog.headers = {&completed.GetObject(), &done.GetObject()};
  dialog.rewardText = &Art::Label(window, "Reward", "", 34, Art::kInk, {{kWindow.x - 60.0F, 50.0F}, {0.0F, -100.0F}});
  stage::Button& next = PillButton(window, "ButtonNext", "next_level", kButtonGreen, {{300.0F, 90.0F}, {0.0F, -185.0F}});
  dialog.nextButton = &next;
}

}  // namespace Content::Dialogs
