// The choice of how to call the reinforcements: three soldiers under the title, the plea, the gem
// price on a blue button and a free video on a gold one.
#include <array>

#include "Content/Battle/HudIcons.h"
#include "Content/Dialogs/Battle/BattleDialogTemplates.h"
#include "Content/Dialogs/Battle/InBattleDialogTemplates.h"
#include "Content/Dialogs/DialogKit.h"
#include "Content/Menu/MenuArt.h"
#include "Varnhold/Dialog/Battle/DialogBuyReinforcements.h"
#include "Varnhold/UI/Common/LocalizeText.h"

namespace Content::Dialogs {
namespace {

using Engine::Entities::EntityType;

// Positions below are measured from the window's centre, so its edges lie at 350 and 250 units.
constexpr stage::Vector2 kWindow{700.0F, 500.0F};
constexpr stage::Vector2 kChoice{250.0F, 96.0F};

}  // namespace

void BuildDialogBuyReinforcements(stage::Object& root) {
  // Has to come before the figures, gem and video images below, which ask for these icons by name.
  Battle::RegisterHudIcons();
  auto& dialog = root.AddComponent<Varnhold::Dialog::DialogBuyReinforcements>();
  stage::Object& window = OpenDialogWindow(root, dialog, 0.6F, kWindow);
  Title(window, kWindow, "reinforcements");
  dialog.buttonClose = &CloseButton(window, kWindow);
  constexpr std::array<EntityType, 3> kFigures{EntityType::Spear, EntityType::Sword, EntityType::Archer};
  for (std::size_t index = 0; index < kFigures.size(); ++index) {
    // Centres the row of three on the window: x is -110, 0 and 110.
    const float x = (static_cast<float>(index) - 1.0F) * 110.0F;
    // The middle soldier is larger, and the y term lowers the smaller ones so that all stand on
    // one line: 100 - 60 and 88 - 48 both give 40.
    const float size = index == 1 ? 120.0F : 96.0F;
    Menu::IconImage(window, "Figure", Battle::UnitIcon(kFigures[index]), {{size, size}, {x, 100.0F - (120.0F - size) * 0.5F}});
  }
  Paragraph(window, "Plea", 28, {{kWindow.x - 80.0F, 96.0F}, {0.0F, -20.0F}})
      .GetObject()
      .AddComponent<Varnhold::UI::LocalizeText>("reinforcements_help");

  // The pill's own caption stays empty because the gem and the price are separate children. The
  // two choices sit at -140 and 140 and are 250 wide, which leaves a gap of 30 between them.
  stage::Button& gems = PillButton(window, "ButtonGems", "", kGemBlue, {kChoice, {-140.0F, -150.0F}});
  Menu::IconImage(gems.GetObject(), "Gem", Battle::kGemIcon, {{56.0F, 56.0F}, {-60.0F, 0.0F}});
  // The dialog keeps a pointer to this text, so the 12 can be replaced once it is open.
  dialog.gemsText = &Art::Label(gems.GetObject(), "Price", "12", 40, stage::Color::White, {{120.0F, 80.0F}, {30.0F, 0.0F}});
  dialog.buttonGems = &gems;
  stage::Button& video = PillButton(window, "ButtonAds", "", kVideoGold, {kChoice, {140.0F, -150.0F}});
  Menu::IconImage(video.GetObject(), "Video", Battle::kVideoIcon, {{60.0F, 60.0F}, {-66.0F, 0.0F}});
  Art::LocalizedLabel(video.GetObject(), "Free", "free", 36, Art::kInk, {{140.0F, 80.0F}, {30.0F, 0.0F}});
  dialog.buttonAds = &video;
}

}  // namespace Content::Dialogs
