/*
 * Builds the lobby scene and wires its widgets into a Lobby controller, which is created early so
 * that later steps can bind buttons to it and fill its fields. The connecting, finding and found
 * panels share one spot in the window, and only the connecting one starts visible. The name prompt
 * and the notice sit on a second canvas with a higher sort order, so they cover the window; both
 * start hidden. The icons are registered before any widget names them.
 */
#include "Content/Pvp/LobbyScene.h"

#include <string>

#include "Content/Dialogs/DialogKit.h"
#include "Content/LaunchArt.h"
#include "Content/LaunchBuilders.h"
#include "Content/Menu/Bind.h"
#include "Content/Menu/MenuArt.h"
#include "Content/Pvp/PvpIcons.h"
#include "Varnhold/Pvp/Lobby/Lobby.h"
#include "Varnhold/Scene/SceneLobby.h"
#include "stage/core/SceneRegistry.h"
#include "stage/ui/InputField.h"

namespace Content::Pvp {
namespace {

using Art::Place;
using Dialogs::Group;
using Menu::Bind;
using Varnhold::Pvp::Lobby;

constexpr stage::Vector2 kWindowSize{780.0F, 470.0F};
constexpr stage::Vector2 kNameWindowSize{660.0F, 380.0F};
constexpr stage::Vector2 kNoticeWindowSize{660.0F, 320.0F};
constexpr stage::Color kStatusGreen{0.20F, 0.52F, 0.18F, 1.0F};
constexpr int kOverlaySortOrder = 20;

// The room list panels of the lobby: the lobby hides them, the quick match never shows them.
stage::Object& Hidden(stage::Object& window, std::string name) {
  // An empty, zero-sized group is enough here: it gives the controller a real object to switch off
  // instead of a null pointer.
  stage::Object& panel = Group(window, std::move(name), {{0.0F, 0.0F}, {0.0F, 0.0F}});
  panel.SetActive(false);
  return panel;
}

// A status line under the face-off: a spinner beside a translated text.
stage::Object& WaitingLine(stage::Object& window, std::string name, std::string textId) {
  stage::Object& line = Group(window, std::move(name), {{700.0F, 80.0F}, {0.0F, -130.0F}});
  // The spinner spans x from -278 to -222 and the text box from -220 to 300, so widening either
  // one makes them overlap.
  Dialogs::Spinner(line, {{56.0F, 56.0F}, {-250.0F, 0.0F}});
  Art::LocalizedLabel(line, "Text", std::move(textId), 34, Art::kInk, {{520.0F, 70.0F}, {40.0F, 0.0F}});
  return line;
}

// The two armies' banners across a gold "VS".
void FaceOff(stage::Object& window) {
  // Banners 170 wide centred at -220 and 220 have their inner edges at -135 and 135, which leaves
  // room for the swords, reaching from -60 to 60.
  Menu::IconImage(window, "AllyBanner", kAllyBannerIcon, {{170.0F, 170.0F}, {-220.0F, 40.0F}});
  Menu::IconImage(window, "EnemyBanner", kEnemyBannerIcon, {{170.0F, 170.0F}, {220.0F, 40.0F}});
  Menu::IconImage(window, "Swords", kOnlineIcon, {{120.0F, 120.0F}, {0.0F, 62.0F}});
  Art::Label(window, "Versus", "VS", 56, Art::kInk, {{160.0F, 70.0F}, {0.0F, -20.0F}});
}

void NamePanel(stage::Object& canvas, Lobby& lobby) {
  stage::Object& panel = Group(canvas, "InputNamePanel", {{0.0F, 0.0F}, {0.0F, 0.0F}});
  // The group is created with zero size; stretching it to the canvas lets the backdrop cover the
  // whole screen.
  panel.GetComponent<stage::RectTransform>()->Stretch();
  Dialogs::Backdrop(panel, 0.55F);
  stage::Object& window = Dialogs::Window(panel, kNameWindowSize);
  Art::LocalizedLabel(window, "Prompt", "enter_name", 32, Art::kInk, {{600.0F, 60.0F}, {0.0F, 80.0F}});
  stage::RectTransform& box =
      Art::Panel(window, "NameInput", stage::Color::White, {{480.0F, 76.0F}, {0.0F, -10.0F}}, 3.0F);
  auto& input = box.GetObject().AddComponent<stage::InputField>();
  // The field itself caps a name at 20 characters, so a longer limit elsewhere has no effect on
  // what can be typed here.
  input.SetCharacterLimit(20);
  stage::Text& text = Art::Label(box.GetObject(), "Text", "", 36, Art::kInk, {{450.0F, 64.0F}, {0.0F, 0.0F}});
  text.SetAlignment(stage::TextAnchor::MiddleLeft);
  stage::Text& placeholder =
      Art::Label(box.GetObject(), "Placeholder", "Varnhold", 36, Dialogs::kMuted, {{450.0F, 64.0F}, {0.0F, 0.0F}});
  placeholder.SetAlignment(stage::TextAnchor::MiddleLeft);
  // The input field works through separate text, placeholder and caret objects, so they are built
  // first and then handed over. Text and placeholder share one size, position and left alignment,
  // which makes typed letters start where the hint stood.
  input.SetTextComponent(&text);
  input.SetPlaceholder(&placeholder);
  input.SetCaret(&Dialogs::Plain(text.GetObject(), "Caret", Art::kInk, {{3.0F, 44.0F}, {0.0F, 0.0F}}));
  Bind(Dialogs::PillButton(window, "SaveName", "ok", Dialogs::kButtonGreen, {{220.0F, 76.0F}, {0.0F, -120.0F}}), lobby,
       &Lobby::SaveName);
  // The controller reads the typed name and switches the prompt through these two pointers, so
  // both must be set before the lobby runs.
  lobby.nameInput = &input;
  lobby.inputNamePanel = &panel;
  panel.SetActive(false);
}

void NoticePanel(stage::Object& canvas, Lobby& lobby) {
  stage::Object& panel = Group(canvas, "NotifyPanel", {{0.0F, 0.0F}, {0.0F, 0.0F}});
  panel.GetComponent<stage::RectTransform>()->Stretch();
  Dialogs::Backdrop(panel, 0.55F);
  // A tap anywhere closes the notice and runs its action.
  Bind(panel.AddComponent<stage::Button>(), lobby, &Lobby::OnCloseNotify);
  stage::Object& window = Dialogs::Window(panel, kNoticeWindowSize);
  lobby.notifyText = &Dialogs::Paragraph(window, "NotifyText", 32, {{580.0F, 150.0F}, {0.0F, 30.0F}});
  Art::LocalizedLabel(window, "TapToContinue", "tap_to_continue", 26, Dialogs::kMuted,
                      {{580.0F, 44.0F}, {0.0F, -110.0F}});
  lobby.notifyPanel = &panel;
  // Hidden once everything is wired; the controller can show it again through notifyPanel.
  panel.SetActive(false);
}

}  // namespace

void BuildLobbyScene(stage::Scene& scene) {
  RegisterPvpIcons();
  Art::Battlefield(scene);
  stage::Object& canvas = scene.CreateObject("LobbyCanvas");
  Art::MakeCanvas(canvas, Launch::kScreenSortOrder);
  stage::Object& controller = scene.CreateObject("Lobby");
  controller.AddComponent<Varnhold::Scene::SceneLobby>();
  // Everything below stores its widgets in this component or binds a button to it, so it has to
  // exist before them.
  auto& lobby = controller.AddComponent<Lobby>();

  stage::Object& window = Dialogs::Window(canvas, kWindowSize);
  Dialogs::Title(window, kWindowSize, "online_battle");
  FaceOff(window);
  lobby.connectingPanel = &WaitingLine(window, "ConnectingPanel", "connecting");
  // It lies exactly over the connecting line, so it must start hidden or the two texts would be
  // drawn on top of each other.
  stage::Object& finding = WaitingLine(window, "FindingText", "finding_opponent");
  finding.SetActive(false);
  lobby.findingText = &finding;
  stage::Object& found = Group(window, "FoundPanel", {{700.0F, 80.0F}, {0.0F, -130.0F}});
  // The label starts without text, and the controller can fill it through foundText. The panel
  // around it is what gets shown or hidden.
  lobby.foundText = &Art::Label(found, "FoundText", "", 44, kStatusGreen, {{700.0F, 70.0F}, {0.0F, 0.0F}});
  found.SetActive(false);
  lobby.foundPanel = &found;
  lobby.roomPanel = &Hidden(window, "RoomPanel");
  lobby.createRoomPanel = &Hidden(window, "CreateRoomPanel");

  stage::Object& top = Menu::Plate(canvas, "LoggedAsPlate", {{620.0F, 56.0F}, {0.0F, -44.0F}, {0.5F, 1.0F}}).GetObject();
  lobby.loggedAsText = &Art::Label(top, "LoggedAsText", "", 26, Art::kParchment, {{600.0F, 48.0F}, {0.0F, 0.0F}});
  // The anchor {0, 1} is the canvas's top left corner. With the offset measured to the button's
  // centre, 118 less half of 180 leaves a margin of 28 at the left, and 48 less half of 66 leaves
  // 15 at the top.
  stage::Button& home =
      Dialogs::PillButton(canvas, "HomeButton", "home", Dialogs::kButtonRed, {{180.0F, 66.0F}, {118.0F, -48.0F}, {0.0F, 1.0F}});
  Bind(home, lobby, &Lobby::OnButtonHomeClicked);
  lobby.homeButton = &home.GetObject();

  stage::Object& overlays = scene.CreateObject("LobbyOverlays");
  // Being 20 above the screen canvas keeps the prompt and the notice in front of the window, the
  // plate and the home button.
  Art::MakeCanvas(overlays, Launch::kScreenSortOrder + kOverlaySortOrder);
  NamePanel(overlays, lobby);
  NoticePanel(overlays, lobby);
}

void RegisterLobbyScene() { stage::SceneRegistry::Register(kLobbyScene, BuildLobbyScene); }

}  // namespace Content::Pvp
