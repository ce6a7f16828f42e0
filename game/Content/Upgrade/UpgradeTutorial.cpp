/*
 * Builds the three lessons of the upgrade screen: the points, choosing a skill and the free
 * upgrade. Each lesson is a hidden full-screen shade with a hint and a framed copy of a real
 * control, sized from the original. The widget receives both the copy and the original object, so
 * it can place one over the other when the lesson starts. Taps go to the copy or an OK button, as
 * the shade covers the originals. The controller gets the address of each widget.
 */
#include "Content/Upgrade/UpgradeTutorial.h"

#include <string>
#include <utility>

#include "Content/Dialogs/DialogKit.h"
#include "Content/LaunchArt.h"
#include "Content/Menu/Bind.h"
#include "Content/Menu/MenuArt.h"
#include "Content/Menu/MenuIcons.h"
#include "Content/Upgrade/UpgradeIcons.h"
#include "Varnhold/UI/Common/LocalizeText.h"
#include "stage/ui/Image.h"

namespace Content::Upgrade {
namespace {

using Art::Place;
using Engine::Entities::EntityType;
using Varnhold::Scene::UpgradeScene;

constexpr stage::Color kShade{0.02F, 0.02F, 0.05F, 0.72F};
constexpr stage::Color kGlow{1.0F, 0.84F, 0.30F, 1.0F};

// A widget's root: a dimmed screen that takes every tap but the widget's own; inactive until its
// step comes.
stage::Object& WidgetRoot(stage::Object& screen, std::string name) {
  // The shade is switched off before the caller adds its children, so a lesson is never visible
  // while it is being put together.
  stage::Object& root = Art::FullPanel(screen, std::move(name), kShade).GetObject();
  root.SetActive(false);
  return root;
}

// The pointer the widget moves over the real control: a gold frame of the control's size with a
// hand pointing at it from below right; hidden until the widget has placed it.
stage::Object& Pointer(stage::Object& root, std::string name, stage::Vector2 size) {
  // The frame is 14 larger than the control in both directions, leaving a gold margin of 7 on each
  // side once the copy is drawn on it.
  stage::Object& pointer = Art::Panel(root, std::move(name), kGlow, {{size.x + 14.0F, size.y + 14.0F}, {0.0F, 0.0F}}).GetObject();
  pointer.GetComponent<stage::Image>()->SetRaycastTarget(false);
  pointer.SetActive(false);
  return pointer;
}

// Being a child of the pointer, the hand moves and hides with it. For a control of 240 by 72 it is
// placed at (134, -62), just beyond the lower right corner, and turned by 40 degrees to point back
// at the control.
void Hand(stage::Object& pointer, stage::Vector2 size) {
  stage::Image& hand =
      Menu::IconImage(pointer, "Hand", Menu::kHandIcon, {{84.0F, 84.0F}, {size.x * 0.5F + 14.0F, -size.y * 0.5F - 26.0F}});
  hand.GetTransform().SetLocalEulerAngles({0.0F, 0.0F, 40.0F});
}

// The text box is inset by 16 at the sides and 10 above and below, so the place must be larger
// than 32 by 20.
stage::Text& Hint(stage::Object& parent, std::string textId, const Place& place) {
  stage::RectTransform& plate = Menu::Plate(parent, "Hint", place);
  stage::Text& text =
      Dialogs::Paragraph(plate.GetObject(), "Text", 26, {{place.size.x - 32.0F, place.size.y - 20.0F}, {0.0F, 0.0F}});
  text.SetColor(Art::kParchment);
  text.GetObject().AddComponent<Varnhold::UI::LocalizeText>(std::move(textId));
  return text;
}

// Falls back to 100 by 100 for an object without a RectTransform, so a pointer still gets a usable
// frame. A skill button yields 68 by 68, the size its row gave it.
stage::Vector2 SizeOf(const stage::Object& object) {
  const auto* rect = object.GetComponent<stage::RectTransform>();
  return rect != nullptr ? rect->SizeDelta() : stage::Vector2{100.0F, 100.0F};
}

// The points display is not a button, so this lesson copies its icon and count for show and is
// closed by a separate OK button bound to the widget's Hide.
void PointsStep(stage::Object& screen, UpgradeScene& controller, stage::Object& points) {
  stage::Object& root = WidgetRoot(screen, "WidgetTutorialUpgradePoints");
  auto& widget = root.AddComponent<Varnhold::UI::WidgetTurorialUpgradePoints>();
  const stage::Vector2 size = SizeOf(points);
  stage::Object& pointer = Pointer(root, "UpgradePoint", size);
  Menu::IconImage(pointer, "Icon", kPointIcon, {{48.0F, 48.0F}, {-size.x * 0.5F + 34.0F, 0.0F}});
  widget.upgradePointText = &Art::Label(pointer, "Count", "0", 30, Art::kInk, {{size.x - 80.0F, size.y}, {30.0F, 0.0F}});
  Hand(pointer, size);
  widget.upgradePoint = &pointer;
  widget.upgradePointOrigin = &points;
  Hint(root, "tutorial_upgrade_points", {{560.0F, 150.0F}, {0.0F, 40.0F}});
  Menu::Bind(Dialogs::PillButton(root, "OkButton", "ok", Dialogs::kButtonGreen, {{220.0F, 72.0F}, {0.0F, -90.0F}}), widget,
             &Varnhold::UI::WidgetTurorialUpgradePoints::Hide);
  controller.widgetTutorialUpgradePoints = &widget;
}

// Dereferences the statue's entity and its first button unchecked, so the rows must already be in
// the controller.
void SkillStep(stage::Object& screen, UpgradeScene& controller) {
  stage::Object& root = WidgetRoot(screen, "WidgetTutorialFreeUpgradeStep1");
  auto& widget = root.AddComponent<Varnhold::UI::WidgetTutorialFreeUpgradeStep1>();
  stage::Object& skill = controller.GetEntity(EntityType::Statue)->buttons[0]->GetObject();
  const stage::Vector2 size = SizeOf(skill);
  stage::Object& pointer = Pointer(root, "SkillButton", size);
  stage::RectTransform& body = Art::Panel(pointer, "Body", Menu::kPlateLight, {size, {0.0F, 0.0F}}, 2.0F);
  widget.icon = SkillIcon(EntityType::Statue, 0);
  // For a button of 68 this gives 60 by 60, raised by 2, the same as the icon in the real skill
  // button, so the copy covers it exactly.
  Menu::IconImage(body.GetObject(), "Icon", widget.icon, {{size.x - 8.0F, size.y - 8.0F}, {0.0F, 2.0F}});
  // The copy's click goes to the widget, not to the real ButtonSkill, so the lesson handles the
  // tap itself.
  Menu::Bind(body.GetObject().AddComponent<stage::Button>(), widget,
             &Varnhold::UI::WidgetTutorialFreeUpgradeStep1::OnSkillButtonClicked);
  Hand(pointer, size);
  widget.skillButton = &pointer;
  widget.skillButtonOrigin = &skill;
  Hint(root, "tutorial_upgrade_skill", {{520.0F, 110.0F}, {0.0F, 40.0F}});
  controller.widgetTutorialStep1 = &widget;
}

// Requires controller.upgradeButton, which TimedArea sets. The copy is bound to the controller's
// own tutorial handler, OnTutorialUpgradeClicked, and not to the handler of the normal upgrade
// button.
void UpgradeStep(stage::Object& screen, UpgradeScene& controller) {
  stage::Object& root = WidgetRoot(screen, "WidgetTutorialFreeUpgrade");
  auto& widget = root.AddComponent<Varnhold::UI::WidgetTutorialFreeUpgrade>();
  stage::Object& upgrade = controller.upgradeButton->GetObject();
  const stage::Vector2 size = SizeOf(upgrade);
  stage::Object& pointer = Pointer(root, "ButtonFree", size);
  Menu::Bind(Dialogs::PillButton(pointer, "UpgradeButton", "upgrade", Dialogs::kButtonGreen, {size, {0.0F, 0.0F}}), controller,
             &UpgradeScene::OnTutorialUpgradeClicked);
  Hand(pointer, size);
  widget.buttonFree = &pointer;
  widget.buttonFreeOrigin = &upgrade;
  Hint(root, "tutorial_upgrade_free", {{520.0F, 110.0F}, {0.0F, 40.0F}});
  controller.widgetTutorial = &widget;
}

}  // namespace

// The steps do not use each other's results, but all three need the finished screen. Their roots
// become children of the screen object, so they share its canvas and canvas group.
void BuildUpgradeTutorial(stage::Object& screen, UpgradeScene& controller, stage::Object& points) {
  PointsStep(screen, controller, points);
  SkillStep(screen, controller);
  UpgradeStep(screen, controller);
}

}  // namespace Content::Upgrade
