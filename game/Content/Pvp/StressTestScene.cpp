/*
 * Builds the load-test window and connects its number field, start button and labels to a
 * StressTestScreen component on the canvas. The server is a parameter of the scene builder; only
 * the registered version is tied to the local one. Helpers create each widget and return it, and
 * the builder stores the pointers in the component.
 */
#include "Content/Pvp/StressTestScene.h"

#include <string>

#include "Content/Dialogs/DialogKit.h"
#include "Content/LaunchArt.h"
#include "Content/LaunchBuilders.h"
#include "Varnhold/Pvp/OnlineSettings.h"
#include "Varnhold/Pvp/StressTestScreen.h"
#include "stage/core/SceneRegistry.h"
#include "stage/ui/InputField.h"

namespace Content::Pvp {
namespace {

using Art::Place;

constexpr stage::Vector2 kWindowSize{820.0F, 540.0F};
constexpr stage::Vector2 kStartSize{240.0F, 84.0F};
constexpr stage::Color kCountPlate{0.09F, 0.07F, 0.12F, 0.9F};

stage::InputField& PlayerCount(stage::Object& window) {
  // The right-aligned caption ends at x -110 and the box begins at -100, so the words sit just
  // beside the field.
  Art::Label(window, "CountCaption", "Fake players", 34, Art::kInk, {{260.0F, 60.0F}, {-240.0F, 130.0F}})
      .SetAlignment(stage::TextAnchor::MiddleRight);
  stage::RectTransform& box =
      Art::Panel(window, "PlayerCount", stage::Color::White, {{180.0F, 72.0F}, {-10.0F, 130.0F}}, 3.0F);
  auto& input = box.GetObject().AddComponent<stage::InputField>();
  // Five characters hold at most 99999 as a plain number.
  input.SetCharacterLimit(5);
  stage::Text& text = Art::Label(box.GetObject(), "Text", "", 36, Art::kInk, {{156.0F, 60.0F}, {0.0F, 0.0F}});
  text.SetAlignment(stage::TextAnchor::MiddleLeft);
  stage::Text& placeholder =
      Art::Label(box.GetObject(), "Placeholder", "count", 36, Dialogs::kMuted, {{156.0F, 60.0F}, {0.0F, 0.0F}});
  placeholder.SetAlignment(stage::TextAnchor::MiddleLeft);
  stage::Image& caret = Dialogs::Plain(text.GetObject(), "Caret", Art::kInk, {{3.0F, 40.0F}, {0.0F, 0.0F}});
  input.SetTextComponent(&text);
  input.SetPlaceholder(&placeholder);
  input.SetCaret(&caret);
  // Filled in after the text component is attached, so the field has a place to show it and opens
  // with a usable count.
  input.SetText("1");
  return input;
}

// A dark plate with one count on it, in gold.
stage::Text& Count(stage::Object& window, std::string name, std::string text, float x) {
  // The plate's name is formed from a copy before the label takes the string by move. Creating the
  // label first would leave a moved-from name to build on.
  stage::RectTransform& plate = Art::Panel(window, name + "Plate", kCountPlate, {{340.0F, 110.0F}, {x, -30.0F}}, 3.0F);
  return Art::Label(plate.GetObject(), std::move(name), std::move(text), 44, Art::kGold,
                    {{320.0F, 90.0F}, {0.0F, 0.0F}});
}

}  // namespace

stage::net::ClientConfig LocalTestServer() {
  // The cast keeps 16 bits, so the port constant must stay at or below 65535 to arrive unchanged.
  // The address is the loopback one, so the client can only reach a server on the same machine.
  return {"127.0.0.1", static_cast<std::uint16_t>(Varnhold::Pvp::kProbePort), std::string(Varnhold::Pvp::kZoneName)};
}

void BuildStressTestScene(stage::Scene& scene, const stage::net::ClientConfig& server) {
  Art::Battlefield(scene);
  stage::Object& root = scene.CreateObject("StressTestCanvas");
  Art::MakeCanvas(root, Launch::kScreenSortOrder);
  Dialogs::Backdrop(root, 0.35F);
  stage::Object& window = Dialogs::Window(root, kWindowSize);
  // The title is set directly as a literal, with no translation id.
  Dialogs::Title(window, kWindowSize).SetText("Load test");

  auto& screen = root.AddComponent<Varnhold::Pvp::StressTestScreen>();
  // The server is set before any widget is attached, so the component is never wired to a start
  // button without it.
  screen.SetConfig(server);
  screen.playerCountText = &PlayerCount(window);
  screen.startButton =
      &Dialogs::PillButton(window, "ButtonStart", "", Dialogs::kButtonGreen, {kStartSize, {250.0F, 130.0F}});
  Dialogs::PillLabel(screen.startButton->GetObject(), "Start", kStartSize);
  // Plates 340 wide centred at -185 and 185 leave a gap of 30 between them and stay within the 820
  // wide window.
  screen.roomText = &Count(window, "Rooms", "Rooms: 0", -185.0F);
  screen.playerText = &Count(window, "Players", "Players: 0", 185.0F);
  screen.statusText = &Dialogs::Paragraph(window, "Status", 30, {{740.0F, 120.0F}, {0.0F, -185.0F}});
}

void RegisterStressTestScene() {
  // The registry's builder takes only a scene, so this lambda supplies the server. The
  // configuration is made afresh on each build, and the temporary lives until the call returns.
  stage::SceneRegistry::Register(kStressTestScene,
                                 [](stage::Scene& scene) { BuildStressTestScene(scene, LocalTestServer()); });
}

}  // namespace Content::Pvp
