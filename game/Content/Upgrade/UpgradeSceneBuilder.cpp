/*
 * Builds the whole upgrade screen and connects it to its two controllers: UpgradeScene for the
 * screen as a whole and UpgradeControl for the timed-upgrade panels. The builder first registers
 * icons and creates the canvases, then the controller, and then passes the controller to helpers
 * that create one area each, store the addresses of its parts and bind its buttons. The tutorial
 * comes last because it reads parts the earlier helpers stored. Nothing here decides what is shown
 * during play; the helpers just set the starting state.
 */
#include "Content/Upgrade/UpgradeSceneBuilder.h"

#include <array>
#include <string>
#include <utility>

#include "Content/Dialogs/DialogKit.h"
#include "Content/Dialogs/Upgrade/EmpireIcons.h"
#include "Content/LaunchArt.h"
#include "Content/LaunchBuilders.h"
#include "Content/Menu/Bind.h"
#include "Content/Menu/MenuArt.h"
#include "Content/Menu/MenuIcons.h"
#include "Content/Upgrade/UpgradeIcons.h"
#include "Content/Upgrade/UpgradeRow.h"
#include "Content/Upgrade/UpgradeTutorial.h"
#include "Varnhold/Scene/SceneUpgrade.h"
#include "Varnhold/Scene/Upgrade/UpgradeControl.h"
#include "Varnhold/Scene/Upgrade/UpgradeScene.h"
#include "Varnhold/UI/Common/LocalizeText.h"
#include "stage/ui/Canvas.h"
#include "stage/ui/CanvasGroup.h"

namespace Content::Upgrade {
namespace {

using Art::Place;
using Dialogs::Group;
using Varnhold::Scene::UpgradeControl;
using Varnhold::Scene::UpgradeScene;

constexpr int kDialogSortOrder = 50;
// DetailPanel measures its positions down from half this height, and TimedArea measures up from
// the bottom, so a smaller height pushes the two areas into each other.
constexpr stage::Vector2 kDetailSize{480.0F, 480.0F};
constexpr stage::Color kBonusGreen{0.55F, 0.92F, 0.45F, 1.0F};
constexpr stage::Color kPanelShade{0.05F, 0.04F, 0.08F, 0.55F};

// Returns the text it was given, so the call can wrap Art::Label inside an assignment.
stage::Text& Left(stage::Text& text) {
  text.SetAlignment(stage::TextAnchor::MiddleLeft);
  return text;
}

// Attaches the text id as a component instead of setting a string, which is why the labels passed
// in are created with empty text. It returns the same text for chaining.
stage::Text& Localized(stage::Text& text, std::string textId) {
  text.GetObject().AddComponent<Varnhold::UI::LocalizeText>(std::move(textId));
  return text;
}

// A pill button with an icon on its left and a text beside it; `text` is handed the text.
stage::Button& IconPill(stage::Object& parent, std::string name, const stage::Color& color, const Place& place,
                        const std::string& icon, stage::Text** text) {
  // The text argument is written without a check, so callers must pass a valid address. The pill
  // has no click handler yet; callers bind the returned button.
  stage::Object& object = Group(parent, std::move(name), place);
  stage::Button& button = Dialogs::MakePill(object, color, place.size);
  // For a pill of 220 by 62 the icon is 43.4 wide and centred at -110 + 21.7 + 12 = -76.3. The
  // text box is 152.6 wide and centred at 21.7, so it begins at -54.6, exactly where the icon
  // ends.
  const float iconSize = place.size.y * 0.7F;
  Menu::IconImage(object, "Icon", icon, {{iconSize, iconSize}, {-place.size.x * 0.5F + iconSize * 0.5F + 12.0F, 0.0F}});
  *text = &Art::Label(object, "Text", "", 26, Art::kInk, {{place.size.x - iconSize - 24.0F, place.size.y}, {iconSize * 0.5F, 0.0F}});
  return button;
}

// Returns the point count, which the upgrade lesson points at.
stage::Object& TopBar(stage::Object& screen, UpgradeScene& controller) {
  // The third pair in a Place is the anchor: {0, 1} ties a part to the top left corner and {0.5,
  // 1} to the middle of the top edge, so the bar follows the screen's size. The negative y values
  // go down from that edge.
  stage::Button& back =
      Menu::IconButton(screen, "BackButton", Menu::kBallIcon, {{84.0F, 72.0F}, {60.0F, -48.0F}, {0.0F, 1.0F}}, nullptr);
  Art::Label(back.GetObject(), "Arrow", "<", 44, Art::kGold, {{84.0F, 72.0F}, {-2.0F, 2.0F}});
  // The button comes with an icon child, which the "<" label replaces. The lookup goes by the name
  // "Icon" and its result is used unchecked, so it depends on IconButton keeping that name.
  back.GetObject().GetTransform().Find("Icon")->GetObject().SetActive(false);
  Menu::Bind(back, controller, &UpgradeScene::OnBackButtonClicked);
  Localized(Art::Label(screen, "Title", "", 44, Art::kGold, {{420.0F, 64.0F}, {0.0F, -48.0F}, {0.5F, 1.0F}}),
            "screen_upgrade");
  stage::RectTransform& points = Menu::Plate(screen, "UpgradePoints", {{250.0F, 62.0F}, {250.0F, -48.0F}, {0.0F, 1.0F}});
  Menu::IconImage(points.GetObject(), "Icon", kPointIcon, {{48.0F, 48.0F}, {-92.0F, 0.0F}});
  Localized(Left(Art::Label(points.GetObject(), "Label", "", 20, Art::kParchment, {{150.0F, 28.0F}, {10.0F, 12.0F}})),
            "upgrade_points");
  controller.upgradePointsText =
      &Left(Art::Label(points.GetObject(), "Count", "0", 28, Art::kGold, {{150.0F, 30.0F}, {10.0F, -13.0F}}));
  // The empire browser opens from here: the empire decides which rows this screen shows.
  stage::Text* empireLabel = nullptr;
  // IconButton hands back the label through the last argument, and the next line dereferences it;
  // the back button passes nullptr because it needs no caption.
  stage::Button& empire = Menu::IconButton(screen, "EmpireButton", Dialogs::kBaseCrest,
                                           {{112.0F, 84.0F}, {446.0F, -52.0F}, {0.0F, 1.0F}}, &empireLabel);
  Localized(*empireLabel, "empire");
  Menu::Bind(empire, controller, &UpgradeScene::OnEmpireButtonClicked);
  controller.gemBar = &Menu::CurrencyBar(screen);
  return points.GetObject();
}

// The selected skill: icon, name, level, description, bonus, price and points.
void DetailPanel(stage::Object& panel, UpgradeScene& controller) {
  // With a height of 480, top is 240, and the positions below are written as distances from the
  // upper edge: the price line at top - 290 lies at y -50.
  const float top = kDetailSize.y * 0.5F;
  controller.skillIcon = &Menu::IconImage(panel, "SkillIcon", Menu::kBallIcon, {{96.0F, 96.0F}, {-170.0F, top - 76.0F}});
  controller.skillTitle =
      &Left(Art::Label(panel, "SkillTitle", "", 30, Art::kGold, {{320.0F, 44.0F}, {60.0F, top - 56.0F}}));
  controller.skillLevelText =
      &Left(Art::Label(panel, "SkillLevel", "", 24, Art::kParchment, {{320.0F, 32.0F}, {60.0F, top - 98.0F}}));
  stage::Text& description = Dialogs::Paragraph(panel, "SkillDescription", 22, {{440.0F, 96.0F}, {0.0F, top - 170.0F}});
  description.SetColor(Art::kParchment);
  controller.skillDescription = &description;
  controller.skillDescriptionBonus =
      &Art::Label(panel, "SkillBonus", "", 26, kBonusGreen, {{440.0F, 64.0F}, {0.0F, top - 240.0F}});
  stage::Object& price = Group(panel, "SkillPrice", {{200.0F, 48.0F}, {-110.0F, top - 290.0F}});
  Menu::IconImage(price, "Coin", Menu::kCoinIcon, {{42.0F, 42.0F}, {-70.0F, 0.0F}});
  controller.skillPriceText = &Left(Art::Label(price, "Price", "0", 30, Art::kParchment, {{140.0F, 44.0F}, {26.0F, 0.0F}}));
  // The group is stored next to its text so that coin and number can be switched together.
  controller.skillPrice = &price;
  // This label, the free label and the price group share one slot, 200 by 48 at x -110, so they
  // are alternatives to each other. The controller receives the objects instead of the texts
  // because their wording is fixed by the text id and just their visibility changes.
  controller.skillMax = &Localized(Art::Label(panel, "SkillMax", "", 30, Art::kGold, {{200.0F, 48.0F}, {-110.0F, top - 290.0F}}),
                                   "skill_max").GetObject();
  controller.skillFree = &Localized(Art::Label(panel, "SkillFree", "", 30, kBonusGreen, {{200.0F, 48.0F}, {-110.0F, top - 290.0F}}),
                                    "free").GetObject();
  stage::Object& point = Group(panel, "SkillPoint", {{200.0F, 48.0F}, {110.0F, top - 290.0F}});
  Menu::IconImage(point, "Point", kPointIcon, {{40.0F, 40.0F}, {-70.0F, 0.0F}});
  controller.skillPointText = &Left(Art::Label(point, "Cost", "1", 30, Art::kParchment, {{140.0F, 44.0F}, {26.0F, 0.0F}}));
}

// The timed-upgrade area under the detail: the upgrade button or the queue-full note, else the
// countdown over one of the skip offers.
void TimedArea(stage::Object& panel, UpgradeScene& controller, UpgradeControl& control) {
  // This is -240 + 90 = -150, the centre line of the area. The upgrade button, the queue-full note
  // and the combined video and gem panel are all centred on it, so they must not be active
  // together.
  const float y = -kDetailSize.y * 0.5F + 90.0F;
  stage::Object& area = Group(panel, "UpgradeButtonArea", {{260.0F, 76.0F}, {0.0F, y}});
  stage::Button& upgrade = Dialogs::PillButton(area, "UpgradeButton", "upgrade", Dialogs::kButtonGreen, {{240.0F, 72.0F}, {0.0F, 0.0F}});
  Menu::Bind(upgrade, controller, &UpgradeScene::OnUpgradeButtonClicked);
  // The two controllers have a member of the same name for different things: the scene gets the
  // button itself, and the control gets the area around it to show or hide.
  controller.upgradeButton = &upgrade;
  control.upgradeButton = &area;
  stage::Object& full = Group(panel, "FullQueuePanel", {{440.0F, 76.0F}, {0.0F, y}});
  Art::Panel(full, "Shade", kPanelShade, {{440.0F, 70.0F}, {0.0F, 0.0F}}, 2.0F);
  Localized(Dialogs::Paragraph(full, "Text", 22, {{420.0F, 66.0F}, {0.0F, 0.0F}}), "upgrade_queue_full").SetColor(Art::kParchment);
  control.fullQueuePanel = &full;

  // The countdown lies at -150 + 40 = -110 and the single skip offers at -150 - 25 = -175. One
  // countdown panel can therefore be combined with the gem, video or free offer, which share the
  // lower line.
  const float timeY = y + 40.0F;
  const float skipY = y - 25.0F;
  stage::Object& timing = Group(panel, "TimingPanel", {{300.0F, 48.0F}, {0.0F, timeY}});
  Menu::IconImage(timing, "Clock", kClockIcon, {{40.0F, 40.0F}, {-86.0F, 0.0F}});
  control.timingText = &Left(Art::Label(timing, "Time", "", 30, Art::kParchment, {{200.0F, 44.0F}, {40.0F, 0.0F}}));
  control.timingPanel = &timing;

  stage::Object& gems = Group(panel, "SkipByGemsPanel", {{240.0F, 64.0F}, {0.0F, skipY}});
  // IconPill needs the address of a stage::Text pointer, so the text goes through a local first
  // and is stored in the control after the call has filled it.
  stage::Text* gemsText = nullptr;
  Menu::Bind(IconPill(gems, "SkipGems", Art::kGold, {{220.0F, 62.0F}, {0.0F, 0.0F}}, Menu::kGemIcon, &gemsText), control,
             &UpgradeControl::OnSkipByGemButtonClick);
  control.gemsText = gemsText;
  control.skipByGemsPanel = &gems;

  // This panel holds its own clock and time text, so it replaces the countdown panel as well as
  // the single offers. Its inner offsets of 40 and -25 repeat timeY and skipY, which keeps the
  // clock and the pills at the same heights as in the other panels. The two pills, 200 wide at
  // -112 and 112, leave a gap of 24.
  stage::Object& adsGems = Group(panel, "SkipByAdsGemsPanel", {{460.0F, 130.0F}, {0.0F, y}});
  Menu::IconImage(adsGems, "Clock", kClockIcon, {{40.0F, 40.0F}, {-86.0F, 40.0F}});
  control.timeAdsGemText = &Left(Art::Label(adsGems, "Time", "", 30, Art::kParchment, {{200.0F, 44.0F}, {40.0F, 40.0F}}));
  stage::Text* videoText = nullptr;
  Menu::Bind(IconPill(adsGems, "SkipVideo", Dialogs::kButtonGreen, {{200.0F, 62.0F}, {-112.0F, -25.0F}}, kVideoIcon, &videoText),
             control, &UpgradeControl::OnSkipByAdsButtonClick);
  Localized(*videoText, "skip");
  stage::Text* adsGemsText = nullptr;
  Menu::Bind(IconPill(adsGems, "SkipGems", Art::kGold, {{200.0F, 62.0F}, {112.0F, -25.0F}}, Menu::kGemIcon, &adsGemsText),
             control, &UpgradeControl::OnSkipByGemButtonClick);
  control.adsGemsText = adsGemsText;
  control.skipByAdsGemsPanel = &adsGems;

  stage::Object& ads = Group(panel, "SkipByAdsPanel", {{240.0F, 64.0F}, {0.0F, skipY}});
  stage::Text* adsText = nullptr;
  Menu::Bind(IconPill(ads, "SkipVideo", Dialogs::kButtonGreen, {{220.0F, 62.0F}, {0.0F, 0.0F}}, kVideoIcon, &adsText), control,
             &UpgradeControl::OnSkipByAdsButtonClick);
  Localized(*adsText, "skip");
  control.skipByAdsPanel = &ads;

  stage::Object& free = Group(panel, "SkipFreePanel", {{240.0F, 64.0F}, {0.0F, skipY}});
  Menu::Bind(Dialogs::PillButton(free, "SkipFree", "skip_free", Dialogs::kButtonGreen, {{220.0F, 62.0F}, {0.0F, 0.0F}}),
             control, &UpgradeControl::OnSkipFreeButtonClick);
  control.skipFreePanel = &free;
  // Leaves the upgrade button area as the one visible choice, the state without a running upgrade.
  // A new alternative panel has to be added to this list, or it will start on top of the button.
  for (auto* object : {&timing, &gems, &adsGems, &ads, &free, &full}) object->SetActive(false);
}

// The next level, its coin cost and the play button, with the hint hand beside it.
void PlayBar(stage::Object& screen, UpgradeScene& controller) {
  // Anchored to the bottom right corner. Its width of 480 and x of -260 equal those of the detail
  // panel, so the two line up, with 20 units left to the screen's edge.
  stage::RectTransform& bar = Menu::Plate(screen, "PlayBar", {{480.0F, 96.0F}, {-260.0F, 62.0F}, {1.0F, 0.0F}});
  stage::Object& object = bar.GetObject();
  controller.levelText = &Left(Art::Label(object, "Level", "", 26, Art::kGold, {{200.0F, 36.0F}, {-120.0F, 16.0F}}));
  Menu::IconImage(object, "Coin", Menu::kCoinIcon, {{34.0F, 34.0F}, {-200.0F, -20.0F}});
  controller.playCostText =
      &Left(Art::Label(object, "Cost", "0", 24, Art::kParchment, {{160.0F, 32.0F}, {-100.0F, -20.0F}}));
  stage::Button& play = Dialogs::PillButton(object, "PlayButton", "play", Dialogs::kButtonGreen, {{200.0F, 72.0F}, {116.0F, 0.0F}});
  Menu::Bind(play, controller, &UpgradeScene::OnPlayButtonClicked);
  // Added after the play button so that the hand lies over its lower right part; it stays hidden
  // until switched on through handOnPlay.
  stage::Image& hand = Menu::IconImage(object, "HandOnPlay", Menu::kHandIcon, {{84.0F, 84.0F}, {150.0F, -50.0F}});
  hand.GetObject().SetActive(false);
  controller.handOnPlay = &hand.GetObject();
}

}  // namespace

// Expects a scene without these objects, since it creates them unconditionally. The order matters
// in three places: icons before widgets, the controller before the helpers that fill it, and the
// tutorial after the controls it points at.
void BuildUpgradeScene(stage::Scene& scene) {
  Menu::RegisterMenuIcons();
  RegisterUpgradeIcons();
  Dialogs::RegisterEmpireIcons();
  Art::Battlefield(scene);
  Launch::BuildEmbers(scene);
  stage::Object& screen = scene.CreateObject("UpgradeCanvas");
  Art::MakeCanvas(screen, Launch::kScreenSortOrder);
  // The group belongs to the screen canvas alone. Dialogs have a canvas of their own, so changes
  // to the group leave them untouched.
  stage::CanvasGroup& group = screen.AddComponent<stage::CanvasGroup>();
  stage::Object& dialogs = scene.CreateObject("CanvasDialog");
  Art::MakeCanvas(dialogs, kDialogSortOrder);

  stage::Object& controllerObject = scene.CreateObject("UpgradeScene");
  // Two components with similar names share this object: SceneUpgrade is just added, while
  // UpgradeScene is the one that receives the parts and button clicks.
  controllerObject.AddComponent<Varnhold::Scene::SceneUpgrade>();
  auto& controller = controllerObject.AddComponent<UpgradeScene>();
  controller.canvasGroup = &group;
  controller.canvasDialog = dialogs.GetComponent<stage::Canvas>();
  stage::Object& points = TopBar(screen, controller);

  stage::Object& rows = Group(screen, "EntityLayout", {{760.0F, 620.0F}, {400.0F, -404.0F}, {0.0F, 1.0F}});
  controller.entityLayout = &rows;
  const auto& kinds = RowKinds();
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    // Row centres go down from 266 in steps of 88, which leaves 8 between rows of height 80. The
    // seventh is at 266 - 528 = -262, so its lower edge, -302, still fits the layout's half height
    // of 310.
    controller.entities.emplace_back(&BuildRow(rows, kinds[i], 266.0F - static_cast<float>(i) * 88.0F));
  }

  stage::RectTransform& detail = Menu::Plate(screen, "DetailPanel", {kDetailSize, {-260.0F, -358.0F}, {1.0F, 1.0F}});
  auto& control = detail.GetObject().AddComponent<UpgradeControl>();
  // The two controllers are linked in both directions before the panels are built, and
  // UpgradeControl lives on the detail plate whose parts it manages.
  control.upgradeScene = &controller;
  controller.upgradeControl = &control;
  DetailPanel(detail.GetObject(), controller);
  TimedArea(detail.GetObject(), controller, control);
  PlayBar(screen, controller);
  // Needs the statue's row and the upgrade button to exist, because it takes their objects and
  // sizes from the controller. Being added last also puts its shade over the rest of the screen
  // canvas.
  BuildUpgradeTutorial(screen, controller, points);
}

}  // namespace Content::Upgrade
