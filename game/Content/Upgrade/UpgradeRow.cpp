/*
 * Assembles one row of the upgrade list from plain scene objects and stores the addresses of the
 * parts in the row's EntityUpgrade, ButtonSkill and ButtonSkin components, which work on them
 * later. BuildRow drives the rest: it creates the plate, portrait and title, then adds the skill
 * buttons in index order, the skin button and finally the lock cover. Children created later lie
 * on top, so the creation order is also the stacking order. Parts that depend on game state, such
 * as dots, highlight, timer and lock, start inactive.
 */
#include "Content/Upgrade/UpgradeRow.h"

#include <string>

#include "Content/Dialogs/DialogKit.h"
#include "Content/LaunchArt.h"
#include "Content/Menu/Bind.h"
#include "Content/Menu/MenuArt.h"
#include "Content/Menu/MenuIcons.h"
#include "Content/Upgrade/UpgradeIcons.h"
#include "stage/ui/Button.h"

namespace Content::Upgrade {
namespace {

using Engine::Entities::EntityType;
using Varnhold::UI::ButtonSkill;
using Varnhold::UI::ButtonSkin;
using Varnhold::UI::EntityUpgrade;

constexpr stage::Vector2 kRowSize{760.0F, 80.0F};
constexpr float kButtonSize = 68.0F;
// Button centres are at -70, 14, 98 and 182. At 68 wide they leave gaps of 16, and a fourth button
// ends at x 216, before the skin button, which begins at 294.
constexpr float kFirstButtonX = -70.0F;
constexpr float kButtonSpacing = 84.0F;
constexpr stage::Color kRedDot{0.92F, 0.16F, 0.16F, 1.0F};
constexpr stage::Color kHighlight{1.0F, 0.84F, 0.30F, 1.0F};
constexpr stage::Color kShade{0.05F, 0.04F, 0.08F, 0.78F};

// Starts hidden and returns the object rather than the image, because the owner stores it to
// switch it on and off.
stage::Object& RedDot(stage::Object& parent, stage::Vector2 position) {
  stage::Image& dot = Menu::IconImage(parent, "RedDot", Menu::kBallIcon, {{22.0F, 22.0F}, position});
  dot.SetColor(kRedDot);
  dot.GetObject().SetActive(false);
  return dot.GetObject();
}

// The ButtonSkill sits on the root while the clickable stage::Button sits on the Body child, and
// Bind joins the two. The root has no image of its own, so the highlight can lie behind the body
// as a separate child.
ButtonSkill& SkillButton(stage::Object& row, EntityType kind, int index) {
  const float x = kFirstButtonX + static_cast<float>(index) * kButtonSpacing;
  stage::RectTransform& root = stage::RectTransform::Create("Skill" + std::to_string(index), row);
  root.SetSizeDelta({kButtonSize, kButtonSize});
  root.SetAnchoredPosition({x, 0.0F});
  stage::Object& object = root.GetObject();
  auto& button = object.AddComponent<ButtonSkill>();
  button.index = index;
  // Ten units larger than the body and created before it, so when active it shows as a gold border
  // of 5 on every side.
  stage::Image& frame = Dialogs::Plain(object, "Highlight", kHighlight, {{kButtonSize + 10.0F, kButtonSize + 10.0F}, {0.0F, 0.0F}});
  frame.GetObject().SetActive(false);
  button.Highlight = &frame.GetObject();
  stage::RectTransform& body = Art::Panel(object, "Body", Menu::kPlateLight, {{kButtonSize, kButtonSize}, {0.0F, 0.0F}}, 2.0F);
  Menu::Bind(body.GetObject().AddComponent<stage::Button>(), button, &ButtonSkill::OnButtonClicked);
  button.icon = &Menu::IconImage(body.GetObject(), "Icon", SkillIcon(kind, index), {{60.0F, 60.0F}, {0.0F, 2.0F}});
  stage::RectTransform& badge = Art::Panel(object, "LevelBadge", Art::kInk, {{30.0F, 24.0F}, {24.0F, -26.0F}}, 0.0F);
  // The badge overlaps the body's lower right corner; with raycasts off, a tap there still reaches
  // the button. The upgrading panel below does the same.
  badge.GetObject().GetComponent<stage::Image>()->SetRaycastTarget(false);
  button.SkillText = &Art::Label(badge.GetObject(), "Level", "0", 18, Art::kGold, {{30.0F, 24.0F}, {0.0F, 0.0F}});
  button.redDot = &RedDot(object, {28.0F, 28.0F});
  stage::RectTransform& upgrading = Art::Panel(object, "UpgradingPanel", kShade, {{kButtonSize, 26.0F}, {0.0F, 0.0F}});
  upgrading.GetObject().GetComponent<stage::Image>()->SetRaycastTarget(false);
  button.timingText = &Art::Label(upgrading.GetObject(), "Time", "", 17, Art::kParchment, {{kButtonSize, 26.0F}, {0.0F, 0.0F}});
  upgrading.GetObject().SetActive(false);
  button.upgradingPanel = &upgrading.GetObject();
  return button;
}

// Stores the new component in the row's entity itself, so BuildRow can ignore the return value.
// The button is centred at x 380 - 50 = 330.
ButtonSkin& SkinButton(stage::Object& row, EntityUpgrade& entity) {
  stage::Button& button =
      Menu::IconButton(row, "ButtonSkin", kVikingPortrait, {{72.0F, 64.0F}, {kRowSize.x * 0.5F - 50.0F, 0.0F}}, nullptr);
  auto& skin = button.GetObject().AddComponent<ButtonSkin>();
  skin.redDot = &RedDot(button.GetObject(), {28.0F, 24.0F});
  Menu::Bind(button, skin, &ButtonSkin::OnClicked);
  entity.buttonSkin = &skin;
  return skin;
}

}  // namespace

// The array is static, so the returned reference stays valid after the call. Its order decides the
// vertical order of the rows.
const std::array<EntityType, 7>& RowKinds() {
  static constexpr std::array<EntityType, 7> kinds{EntityType::Statue, EntityType::Miner,  EntityType::Sword,
                                                   EntityType::Archer, EntityType::Spear,  EntityType::Wizard,
                                                   EntityType::Giant};
  return kinds;
}

// The default covers Sword, Wizard and Giant. Counts must not exceed four, since icons are painted
// for indices 0 to 3 and the row has space for four buttons before the skin button.
int SkillCount(EntityType kind) {
  switch (kind) {
    case EntityType::Statue:
    case EntityType::Miner:
    case EntityType::Spear:
      return 4;
    case EntityType::Archer:
      return 2;
    default:
      return 3;
  }
}

// The y argument is the row's centre relative to the parent. The returned entity is the component
// on the new plate, which the scene builder adds to its controller.
EntityUpgrade& BuildRow(stage::Object& parent, EntityType kind, float y) {
  stage::RectTransform& plate = Menu::Plate(parent, "Row" + Engine::Entities::EntityTypeNames().Name(kind), {kRowSize, {0.0F, y}});
  stage::Object& row = plate.GetObject();
  auto& entity = row.AddComponent<EntityUpgrade>();
  entity.entityType = kind;
  entity.dataAsset = PortraitIcon(kind);
  entity.vikingAsset = kind == EntityType::Sword ? kVikingPortrait : "";
  // The statue's preview is drawn large and scaled down, and its skin moves it along the row, so
  // it sits in a holder placed where the other portraits stand.
  const bool statue = kind == EntityType::Statue;
  stage::RectTransform& holder = stage::RectTransform::Create("PreviewHolder", row);
  holder.SetSizeDelta({70.0F, 70.0F});
  // The holder is at -380 + 46 = -334, or at -368 for the statue. The statue's preview is then
  // offset by +34 inside the holder, so both kinds of portrait start centred at -334. The two
  // values of 34 must change together.
  holder.SetAnchoredPosition({-kRowSize.x * 0.5F + 46.0F - (statue ? 34.0F : 0.0F), 0.0F});
  const float previewSize = statue ? 230.0F : 70.0F;
  entity.skeletonGraphic = &Menu::IconImage(holder.GetObject(), "Preview", entity.dataAsset,
                                            {{previewSize, previewSize}, {statue ? 34.0F : 0.0F, 0.0F}});
  stage::Text& title = Art::Label(row, "Title", "", 24, Art::kGold, {{170.0F, 32.0F}, {-kRowSize.x * 0.5F + 176.0F, 0.0F}});
  title.SetAlignment(stage::TextAnchor::MiddleLeft);
  entity.title = &title;
  // The position in entity.buttons equals the skill index, and the tutorial relies on this when it
  // takes buttons[0] of the statue.
  for (int index = 0; index < SkillCount(kind); ++index) entity.buttons.emplace_back(&SkillButton(row, kind, index));
  SkinButton(row, entity);

  // Created last so that it covers the portrait, title and buttons when active; it is 6 smaller
  // than the row, leaving a border of 3 visible.
  stage::RectTransform& lock = Art::Panel(row, "UnlockPanel", kShade, {{kRowSize.x - 6.0F, kRowSize.y - 6.0F}, {0.0F, 0.0F}});
  Menu::IconImage(lock.GetObject(), "Lock", Menu::kLockIcon, {{52.0F, 52.0F}, {-60.0F, 0.0F}});
  entity.unlockText = &Art::Label(lock.GetObject(), "Text", "", 26, Art::kParchment, {{300.0F, 40.0F}, {110.0F, 0.0F}});
  lock.GetObject().SetActive(false);
  entity.unlockPanel = &lock.GetObject();
  return entity;
}

}  // namespace Content::Upgrade
