/*
 * Builds the menu's online button and puts two components on the button's own object. PvpManager
 * receives the button and the parts of the lock plate, while PvpController handles the click and
 * holds the update panel. The plate starts hidden with no text on it, so the button looks open
 * until the lock is shown.
 */
#include "Content/Pvp/OnlineButton.h"

#include "Content/LaunchArt.h"
#include "Content/Menu/Bind.h"
#include "Content/Menu/MenuArt.h"
#include "Content/Menu/MenuIcons.h"
#include "Content/Pvp/PvpIcons.h"
#include "Varnhold/Pvp/Lobby/PvpController.h"
#include "Varnhold/Pvp/Lobby/PvpManager.h"
#include "Varnhold/UI/Common/LocalizeText.h"
#include "stage/ui/Image.h"

namespace Content::Pvp {
namespace {

constexpr stage::Vector2 kButtonSize{132.0F, 112.0F};
constexpr stage::Color kLockShade{0.05F, 0.04F, 0.07F, 0.92F};

}  // namespace

void BuildOnlineButton(stage::Object& screen, stage::Object& updatePanel) {
  RegisterPvpIcons();
  // IconButton hands the caption back through this pointer, and the translation component is then
  // attached to the caption's object.
  stage::Text* label = nullptr;
  stage::Button& button =
      Menu::IconButton(screen, "OnlineButton", kOnlineIcon, {kButtonSize, {-140.0F, -80.0F}, {1.0F, 0.5F}}, &label);
  label->GetObject().AddComponent<Varnhold::UI::LocalizeText>("online_battle");
  stage::Object& object = button.GetObject();

  // It has the button's full size and sits at its centre, so it covers the icon and caption
  // completely when shown.
  stage::RectTransform& lock = Art::Panel(object, "UnlockPanel", kLockShade, {kButtonSize, {0.0F, 0.0F}});
  // The plate is only a cover: with raycasts off it takes no taps itself.
  lock.GetObject().GetComponent<stage::Image>()->SetRaycastTarget(false);
  Menu::IconImage(lock.GetObject(), "LockIcon", Menu::kLockIcon, {{48.0F, 48.0F}, {0.0F, 14.0F}});
  stage::Text& unlockText =
      Art::Label(lock.GetObject(), "UnlockText", "", 24, Art::kGold, {{124.0F, 32.0F}, {0.0F, -30.0F}});
  lock.GetObject().SetActive(false);

  auto& manager = object.AddComponent<Varnhold::Pvp::PvpManager>();
  manager.onlineButton = &button;
  manager.unlockPanel = &lock.GetObject();
  manager.unlockText = &unlockText;
  auto& controller = object.AddComponent<Varnhold::Pvp::PvpController>();
  controller.updatePanel = &updatePanel;
  Menu::Bind(button, controller, &Varnhold::Pvp::PvpController::OnOnlineButtonClicked);
}

}  // namespace Content::Pvp
