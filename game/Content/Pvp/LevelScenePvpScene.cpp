/*
 * Assembles the online battle by running the shared battle-screen builder with a factory that
 * attaches LevelScenePvP, then adjusts the widgets it hands back. Controls that would pause the
 * match are hidden first. The latency label then goes on the HUD canvas, and a hidden exit notice
 * goes on the dialog canvas, with a pointer to it kept in the controller.
 */
#include "Content/Pvp/LevelScenePvpScene.h"

#include "Content/Battle/LevelSceneBuilder.h"
#include "Content/Dialogs/DialogKit.h"
#include "Content/LaunchArt.h"
#include "Varnhold/Pvp/Battle/EntityPvpManager.h"
#include "Varnhold/Pvp/Battle/LevelScenePvP.h"
#include "Varnhold/Pvp/Battle/PingText.h"
#include "Varnhold/UI/Battle/AdSoldiers.h"
#include "Varnhold/UI/Battle/BoosterContainer.h"
#include "Varnhold/UI/Battle/ReforcementButton.h"

namespace Content::Pvp {
namespace {

constexpr stage::Vector2 kNoticeWindow{640.0F, 300.0F};
// Good, medium and poor latency.
constexpr stage::Color kGood{0.35F, 0.85F, 0.35F, 1.0F};
constexpr stage::Color kMedium{0.98F, 0.74F, 0.20F, 1.0F};
constexpr stage::Color kPoor{0.93F, 0.30F, 0.25F, 1.0F};

// The latency under the gold and population bar, on a dark plate.
void LatencyLabel(stage::Object& hudCanvas) {
  stage::Object& plate =
      Art::Panel(hudCanvas, "PingPlate", Art::kInk.WithAlpha(0.6F), {{150.0F, 46.0F}, {0.0F, -104.0F}, {0.5F, 1.0F}})
          .GetObject();
  stage::Text& text = Art::Label(plate, "Ping", "", 28, kGood, {{150.0F, 46.0F}, {0.0F, 0.0F}});
  // The colours go in as good, medium, poor, and the label starts empty in the good colour.
  text.GetObject().AddComponent<Varnhold::Pvp::PingText>().pingColor = {kGood, kMedium, kPoor};
}

stage::Object& OpponentExitNotice(stage::Object& dialogCanvas) {
  stage::Object& notice = Dialogs::Group(dialogCanvas, "OpponentExitPopup", {{0.0F, 0.0F}, {0.0F, 0.0F}});
  notice.GetComponent<stage::RectTransform>()->Stretch();
  Dialogs::Backdrop(notice, 0.55F);
  stage::Object& window = Dialogs::Window(notice, kNoticeWindow);
  Art::LocalizedLabel(window, "Text", "opponent_left", 34, Art::kInk, {{560.0F, 160.0F}, {0.0F, -10.0F}});
  notice.SetActive(false);
  return notice;
}

}  // namespace

void BuildLevelScenePvp(stage::Scene& scene) {
  scene.CreateObject("EntityPvpManager").AddComponent<Varnhold::Pvp::EntityPvpManager>();
  // The factory decides the controller's concrete type. The static_cast further down relies on it
  // being LevelScenePvP, so the two must change together.
  const Battle::LevelSceneWidgets widgets =
      Battle::BuildLevelSceneWith(scene, [](stage::Object& controller) -> Varnhold::UI::LevelScene& {
        return controller.AddComponent<Varnhold::Pvp::LevelScenePvP>();
      });
  widgets.boosterBar.bar.GetObject().SetActive(false);
  // The ad soldiers and the reinforcement call pause the battle, which the peer's goes on without.
  auto& level = static_cast<Varnhold::Pvp::LevelScenePvP&>(widgets.level);
  // Either button may be absent, so each pointer is turned into an object or nullptr before the
  // loop tests it.
  for (stage::Object* offer : {level.adSoldiersButton ? &level.adSoldiersButton->GetObject() : nullptr,
                               level.reforcementButton ? &level.reforcementButton->GetObject() : nullptr}) {
    if (offer != nullptr) offer->SetActive(false);
  }
  // Cleared only after the loop has used them to hide the objects; from here on the controller
  // holds neither button.
  level.adSoldiersButton = nullptr;
  level.reforcementButton = nullptr;
  LatencyLabel(widgets.hudCanvas);
  level.opponentExitPopup = &OpponentExitNotice(widgets.dialogCanvas);
}

}  // namespace Content::Pvp
