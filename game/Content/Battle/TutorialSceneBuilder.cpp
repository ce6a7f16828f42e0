/*
 * Builds the battle scene with a tutorial controller in place of the plain one, then lays a canvas
 * of lesson overlays over its HUD. Each overlay carries a step widget, which receives pointers to
 * its own parts and, where it copies a battle button, to the original as well. Taps on the copies
 * go on to the battle's buttons, so a lesson's purchase or order runs through the usual handlers.
 * The overlays are all built up front and start hidden, and the step controller on the canvas
 * holds a pointer to each.
 */
#include "Content/Battle/TutorialSceneBuilder.h"

#include <string>

#include "Content/Battle/HudIcons.h"
#include "Content/Battle/LessonArt.h"
#include "Content/Battle/LevelSceneBuilder.h"
#include "Content/Dialogs/DialogKit.h"
#include "Content/LaunchArt.h"
#include "Content/Menu/MenuArt.h"
#include "Content/Menu/MenuIcons.h"
#include "Varnhold/UI/Battle/BoosterContainer.h"
#include "Varnhold/UI/Battle/CreateButton.h"
#include "Varnhold/UI/Tutorial/LevelSceneTutorial.h"
#include "Varnhold/UI/Tutorial/TutorialLevel1.h"
#include "Varnhold/UI/Tutorial/WidgetTutorialLevel1.h"
#include "stage/core/Scene.h"
#include "stage/ui/Image.h"
#include "stage/ui/RectTransform.h"

namespace Content::Battle {
namespace {

using Varnhold::UI::LevelSceneTutorial;

// Above the HUD, below the battle's dialogs (the skip question, the completed dialog).
constexpr int kLessonSortOrder = 40;
constexpr stage::Color kSkipColor{0.30F, 0.32F, 0.40F, 1.0F};
// Used for the battle's own skip button and for those on the overlays, so a copy lands where the
// original is.
const Art::Place kSkipPlace{{150.0F, 56.0F}, {110.0F, -150.0F}, {0.0F, 1.0F}};

// Bundles what the overlay builders share. It holds references and lives only while
// BuildTutorialScene runs, so handlers must capture handles to the objects and not the Lesson
// itself.
struct Lesson {
  LevelSceneTutorial& scene;
  stage::Object& canvas;
  stage::Object& skipOriginal;
};

stage::Object& Overlay(Lesson& lesson, const char* name, bool shaded) { return LessonOverlay(lesson.canvas, name, shaded); }

// The overlay's skip button over the scene's; `category` says which step was skipped.
stage::Object& SkipCopy(Lesson& lesson, stage::Object& overlay, const char* category) {
  stage::Button& skip = Dialogs::PillButton(overlay, "Skip", "skip", kSkipColor, kSkipPlace);
  const stage::Handle<LevelSceneTutorial> scene(&lesson.scene);
  // `category` is captured as a bare pointer and read at the tap, so it must outlive the button.
  // The callers pass string literals, which do.
  skip.onClick.Bind([scene, category] {
    if (scene) scene->OnSkip(category);
  });
  return skip.GetObject();
}

Varnhold::UI::WidgetTutorialLevel1Step1& Welcome(Lesson& lesson) {
  stage::Object& overlay = Overlay(lesson, "TutorialStep1", true);
  auto& widget = overlay.AddComponent<Varnhold::UI::WidgetTutorialLevel1Step1>();
  // The whole shade is the tap area.
  stage::Button& tapArea = overlay.AddComponent<stage::Button>();
  const stage::Handle<Varnhold::UI::WidgetTutorialLevel1Step1> self(&widget);
  tapArea.onClick.Bind([self] {
    if (self) self->OnTap();
  });
  stage::Object& plate = Art::Panel(overlay, "WelcomePlate", Art::kInk.WithAlpha(0.85F), {{820.0F, 200.0F}, {0.0F, 60.0F}}, 4.0F).GetObject();
  Art::Panel(plate, "Trim", Art::kGold, {{760.0F, 4.0F}, {0.0F, 60.0F}});
  Art::LocalizedLabel(plate, "Welcome", "tutorial_welcome", 34, Art::kParchment, {{780.0F, 110.0F}, {0.0F, -10.0F}});
  Art::LocalizedLabel(overlay, "TapToPlay", "tap_to_continue", 40, Art::kGold, {{700.0F, 60.0F}, {0.0F, -100.0F}});
  stage::Object& skip = stage::RectTransform::Create("SkipHolder", overlay).GetObject();
  // The holder's anchors span the overlay from corner to corner, so the skip button's corner place
  // is measured as it is on the other overlays.
  skip.GetComponent<stage::RectTransform>()->SetAnchors({0.0F, 0.0F}, {1.0F, 1.0F});
  stage::Button& skipButton = Dialogs::PillButton(skip, "Skip", "skip", kSkipColor, kSkipPlace);
  // This skip goes through the step's widget, while the SkipCopy buttons call the scene directly.
  skipButton.onClick.Bind([self] {
    if (self) self->OnSkipButtonClicked(Varnhold::UI::TutorialLevel1::kWelcomeScreen);
  });
  widget.buttonSkip = &skipButton.GetObject();
  widget.buttonSkipOriginal = &lesson.skipOriginal;
  return widget;
}

// The widget's fields for its copy, the copy's original and the copy's button.
template <typename Widget>
struct PurchaseFields {
  stage::Handle<stage::Object> Widget::*copy;
  stage::Handle<stage::Object> Widget::*original;
  stage::Handle<stage::Button> Widget::*button;
};

// Builds one "buy this unit" step. The step widgets name matching fields differently, so the
// caller passes pointers to members and one function fills either of them. `Widget` must also have
// the skip, message and total fields that are set by name below.
template <typename Widget>
Widget& Purchase(Lesson& lesson, const char* name, stage::Button& original, Engine::Entities::EntityType kind,
                 const char* category, const PurchaseFields<Widget>& fields) {
  stage::Object& overlay = Overlay(lesson, name, true);
  auto& widget = overlay.AddComponent<Widget>();
  stage::Object* copy = &HighlightCopy(overlay, "Copy", original, UnitIcon(kind));
  // The dot binds before `.*`, so this writes the widget's field that fields.copy points at:
  // m_MinerButton for the miner step, m_SwordsmanButton for the sword step.
  widget.*fields.copy = copy;
  widget.*fields.original = &original.GetObject();
  // HighlightCopy puts the button on the "Tile" child and returns the object above it, so the
  // button has to be searched for among the children.
  widget.*fields.button = copy->GetComponentInChildren<stage::Button>();
  widget.buttonSkip = &SkipCopy(lesson, overlay, category);
  widget.buttonSkipOriginal = &lesson.skipOriginal;
  // The count message is the lesson's own text, set as purchases come in.
  widget.message = &LessonCount(overlay, {0.0F, 120.0F});
  // The count sits on the copy's shoulder.
  stage::Object& total =
      Art::Panel(*copy, "TotalPanel", Art::kGold, {{52.0F, 52.0F}, {copy->GetComponent<stage::RectTransform>()->SizeDelta().x * 0.5F, 60.0F}}, 3.0F)
          .GetObject();
  // Hidden from the start, so the initial "0" does not show before the panel is activated.
  total.SetActive(false);
  widget.totalPanel = &total;
  widget.totalText = &Art::Label(total, "Total", "0", 34, Art::kInk, {{48.0F, 48.0F}, {0.0F, 0.0F}});
  return widget;
}

}  // namespace

void BuildTutorialScene(stage::Scene& scene) {
  // The controller class chosen here is what the cast below relies on; changing one means changing
  // the other.
  const LevelSceneWidgets battle = BuildLevelSceneWith(scene, [](stage::Object& controller) -> Varnhold::UI::LevelScene& {
    return controller.AddComponent<LevelSceneTutorial>();
  });
  auto& tutorial = static_cast<LevelSceneTutorial&>(battle.level);
  tutorial.boosterContainer = &battle.boosterBar.bar;
  const stage::Handle<LevelSceneTutorial> handle(&tutorial);
  stage::Button& skipOriginal = Dialogs::PillButton(battle.hudCanvas, "SkipTutorial", "skip", kSkipColor, kSkipPlace);
  // This button belongs to the battle's HUD and reports kPlaying, while the copies on the overlays
  // name the step they belong to.
  skipOriginal.onClick.Connect([handle] {
    if (handle) handle->OnSkip(Varnhold::UI::LevelScene::kPlaying);
  }, tutorial.Life());

  stage::Object& canvas = scene.CreateObject("TutorialCanvas");
  Art::MakeCanvas(canvas, kLessonSortOrder);
  Lesson lesson{tutorial, canvas, skipOriginal.GetObject()};
  auto& lessonSteps = canvas.AddComponent<Varnhold::UI::TutorialLevel1>();
  lessonSteps.m_Canvas = &canvas;
  lessonSteps.m_LevelScene = &tutorial;
  // The scene and the step controller point at each other, so either can call the other. Both
  // links are set before the first step is built.
  tutorial.m_TutorialLevel1 = &lessonSteps;

  lessonSteps.m_Step1Widget = &Welcome(lesson);
  using Engine::Entities::EntityType;
  using Varnhold::UI::WidgetTutorialLevel1Step2;
  using Varnhold::UI::WidgetTutorialLevel1Step3;
  // createButtons[0] is slot 1 and createButtons[1], used for the sword step, is slot 2. Neither
  // the list's length nor the tap buttons are checked, so the HUD must have built both slots.
  auto& miners = Purchase<WidgetTutorialLevel1Step2>(
      lesson, "TutorialStep2", *battle.hud.createButtons[0]->button, EntityType::Miner, "display_tutorial_miner",
      {&WidgetTutorialLevel1Step2::m_MinerButton, &WidgetTutorialLevel1Step2::m_MinerButtonOriginal,
       &WidgetTutorialLevel1Step2::minerButton});
  lessonSteps.m_Step2Widget = &miners;
  auto& swords = Purchase<WidgetTutorialLevel1Step3>(
      lesson, "TutorialStep3", *battle.hud.createButtons[1]->button, EntityType::Sword, "display_tutorial_sword",
      {&WidgetTutorialLevel1Step3::m_SwordsmanButton, &WidgetTutorialLevel1Step3::m_SwordsmanButtonOriginal,
       &WidgetTutorialLevel1Step3::swordButton});
  lessonSteps.m_Step3Widget = &swords;

  // This step counts no purchases, so it is put together by hand instead of through Purchase: it
  // has a fixed translated message and no total panel.
  stage::Object& attackOverlay = Overlay(lesson, "TutorialStep4", true);
  auto& attack = attackOverlay.AddComponent<Varnhold::UI::WidgetTutorialLevel1Step4>();
  // Index 2 is the attack order, after retreat and defence. The button is dereferenced at once, so
  // it must exist.
  stage::Button& attackOriginal = *battle.hud.commandButtons[2];
  attack.m_AttackButton = &HighlightCopy(attackOverlay, "Copy", attackOriginal, kAttackIcon);
  attack.m_AttackButtonOriginal = &attackOriginal.GetObject();
  attack.buttonSkip = &SkipCopy(lesson, attackOverlay, "display_tutorial_attack");
  attack.buttonSkipOriginal = &skipOriginal.GetObject();
  LessonMessage(attackOverlay, "tutorial_attack", {0.0F, 120.0F});
  // Here the step controller keeps the overlay object, while for the other steps it keeps the
  // widget component.
  lessonSteps.m_Step4Widget = &attackOverlay;

  // Gets no skip copy: the overlay is clear and takes no touches, so the battle's own skip button
  // can still be seen and tapped through it.
  stage::Object& dragOverlay = Overlay(lesson, "TutorialDrag", false);
  auto& drag = dragOverlay.AddComponent<Varnhold::UI::WidgetTutorialLevel1Drag>();
  drag.message = &LessonMessage(dragOverlay, "tutorial_swipe", {0.0F, 160.0F});
  stage::Image& hand = Menu::IconImage(dragOverlay, "Hand", Menu::kHandIcon, {{120.0F, 120.0F}, {200.0F, 20.0F}});
  // The hand lies over the field, and a drag that begins on it has to pass through as well.
  hand.SetRaycastTarget(false);
  drag.hand = &hand.GetObject();
  lessonSteps.m_stepDragWidget = &drag;

  // Hiding comes last, when the fields of every step are set. Until a step is activated, the
  // player sees and taps only the battle's own screen.
  for (stage::Object* overlay : {&lessonSteps.m_Step1Widget->GetObject(), &miners.GetObject(), &swords.GetObject(),
                                 &attackOverlay, &dragOverlay}) {
    overlay->SetActive(false);
  }
}

}  // namespace Content::Battle
