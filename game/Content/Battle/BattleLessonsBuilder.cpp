/*
 * Builds the lesson overlays for a battle on one extra canvas and hands them to lesson components
 * that sit on the canvas itself. An overlay starts inactive and, apart from the closing one, shows
 * a copy of a real battle button, with the copy and the original both stored in the step's widget.
 * The battle's widgets must be complete beforehand, because the booster bar and the command
 * buttons are looked up and dereferenced here.
 */
#include "Content/Battle/BattleLessonsBuilder.h"

#include "Content/Battle/HudIcons.h"
#include "Content/Battle/LessonArt.h"
#include "Content/LaunchArt.h"
#include "Content/Menu/MenuIcons.h"
#include "Varnhold/UI/Battle/BoosterBattleButton.h"
#include "Varnhold/UI/Battle/BoosterContainer.h"
#include "Varnhold/UI/Battle/LevelScene.h"
#include "Varnhold/UI/Tutorial/TutorialLevel2.h"
#include "Varnhold/UI/Tutorial/TutoroalLevel3.h"
#include "Varnhold/UI/Tutorial/WidgetTutorialLevel2.h"
#include "Varnhold/UI/Tutorial/WidgetTutorialLevel3.h"
#include "stage/core/Scene.h"
#include "stage/ui/Image.h"
#include "stage/ui/RectTransform.h"

namespace Content::Battle {
namespace {

// Above the HUD, below the battle's dialogs.
constexpr int kLessonSortOrder = 40;
constexpr stage::Vector2 kMessagePosition{0.0F, 120.0F};

// The step widgets name their fields differently, so the caller passes pointers to members that
// say where the copy and the original go. The retreat step, for example, passes m_RetreatButton
// and m_RetreatButtonOriginal.
template <typename Widget>
Widget& CommandOverlay(stage::Object& canvas, const char* name, stage::Button& original, const char* icon,
                       const char* textId, stage::Handle<stage::Object> Widget::*copy,
                       stage::Handle<stage::Object> Widget::*originalField) {
  stage::Object& overlay = LessonOverlay(canvas, name, true);
  auto& widget = overlay.AddComponent<Widget>();
  widget.*copy = &HighlightCopy(overlay, "Copy", original, icon);
  widget.*originalField = &original.GetObject();
  LessonMessage(overlay, textId, kMessagePosition);
  // Hidden once it is filled; the widget stays reachable through the returned reference, from
  // which the caller takes the object.
  overlay.SetActive(false);
  return widget;
}

// A tap on the copy also tells the lesson.
void AlsoTells(stage::Object& copy, const stage::Handle<Varnhold::UI::TutorialLevel2>& lesson,
               void (Varnhold::UI::TutorialLevel2::*tell)()) {
  // The button is searched for below the copy as well, and one must exist. The lesson is held by
  // handle, so a tap after it is gone does nothing.
  copy.GetComponentInChildren<stage::Button>()->onClick.Bind([lesson, tell] {
    if (lesson) (lesson.Get()->*tell)();
  });
}

void BuildBoosterLesson(stage::Object& canvas, const LevelSceneWidgets& battle) {
  using Engine::Strategy::BoosterType;
  using Varnhold::UI::TutorialLevel2;
  Varnhold::UI::BoosterContainer& bar = battle.boosterBar.bar;
  // The lesson sits on the canvas and not on an overlay, so hiding an overlay does not switch the
  // lesson off with it.
  auto& lesson = canvas.AddComponent<TutorialLevel2>();
  const stage::Handle<TutorialLevel2> handle(&lesson);
  lesson.m_LevelScene = &battle.level;
  lesson.m_BoosterContainer = &bar;

  stage::Object& barOverlay = LessonOverlay(canvas, "BoosterBarLesson", true);
  auto& barStep = barOverlay.AddComponent<Varnhold::UI::WidgetTutorialLevel2Step1>();
  // Found by name: the bar needs a child called "BarButton" that carries a Button, as neither
  // lookup is tested.
  stage::Transform* barButton = bar.GetTransform().Find("BarButton");
  stage::Button& barPress = *barButton->GetObject().GetComponent<stage::Button>();
  barStep.m_BoosterButton = &HighlightCopy(barOverlay, "Copy", barPress, Menu::BoosterIcon(BoosterType::SwordRage));
  barStep.m_BoosterButtonOriginal = &barPress.GetObject();
  AlsoTells(*barStep.m_BoosterButton, handle, &TutorialLevel2::OnBoosterButtonClicked);
  LessonMessage(barOverlay, "tutorial_booster_bar", kMessagePosition);
  barOverlay.SetActive(false);
  lesson.m_WidgetTutorialLevel2Step1 = &barOverlay;

  stage::Object& minerOverlay = LessonOverlay(canvas, "MinerBoosterLesson", true);
  auto& minerStep = minerOverlay.AddComponent<Varnhold::UI::WidgetTutorialLevel2Step2>();
  minerStep.m_Blocker = minerOverlay.GetComponent<stage::Image>();
  // This stretched child holds the copy and the message together, so the step can address both
  // through m_Center, apart from the blocker image on the overlay.
  stage::Object& centre = stage::RectTransform::Create("Center", minerOverlay).GetObject();
  centre.GetComponent<stage::RectTransform>()->Stretch();
  // The bar's buttons are indexed by the numeric value of BoosterType, so their order has to
  // follow the enum.
  stage::Object& minerBooster = bar.buttons[static_cast<std::size_t>(BoosterType::MinerHarder)]->GetObject();
  stage::Button& minerPress = *minerBooster.GetComponentInChildren<stage::Button>();
  stage::Object& clone = HighlightCopy(centre, "Copy", minerPress, Menu::BoosterIcon(BoosterType::MinerHarder));
  AlsoTells(clone, handle, &TutorialLevel2::OnBoosterMinerClicked);
  // Despite their names, these two fields take the MinerHarder button's copy and original, as
  // rectangles and not as objects.
  minerStep.m_AmbushClone = clone.GetComponent<stage::RectTransform>();
  minerStep.m_AmbushOriginal = minerPress.GetObject().GetComponent<stage::RectTransform>();
  minerStep.m_Center = &centre;
  LessonMessage(centre, "tutorial_booster_miner", kMessagePosition);
  minerOverlay.SetActive(false);
  lesson.m_WidgetTutorialLevel2Step2 = &minerOverlay;

  // The closing step has no copied button, only a message. Its field takes the widget component,
  // where the two steps before it take the overlay object.
  stage::Object& closing = LessonOverlay(canvas, "BoosterLessonDone", false);
  lesson.m_WidgetTutorialLevel2Step3 = &closing.AddComponent<Varnhold::UI::WidgetTutorialLevel2Step3>();
  LessonMessage(closing, "tutorial_booster_done", kMessagePosition);
  closing.SetActive(false);
}

}  // namespace

void BuildBattleLessons(stage::Scene& scene, const LevelSceneWidgets& battle) {
  stage::Object& canvas = scene.CreateObject("LessonCanvas");
  Art::MakeCanvas(canvas, kLessonSortOrder);
  // Both lessons share this canvas; the booster lesson's overlays are created first.
  BuildBoosterLesson(canvas, battle);
  auto& retreatLesson = canvas.AddComponent<Varnhold::UI::TutoroalLevel3>();
  retreatLesson.m_LevelScene = &battle.level;
  using Varnhold::UI::WidgetTutorialLevel3Step1;
  using Varnhold::UI::WidgetTutorialLevel3Step3;
  // The field names say Level2, but they take the Level3 step overlays; steps 1 and 3 are the ones
  // filled here. Command button 0 is paired with the retreat icon and button 2 with the attack
  // icon, so reordering the HUD's commands means changing these indices too.
  retreatLesson.m_WidgetTutorialLevel2Step1 =
      &CommandOverlay<WidgetTutorialLevel3Step1>(canvas, "RetreatLesson", *battle.hud.commandButtons[0], kRetreatIcon,
                                                 "tutorial_retreat", &WidgetTutorialLevel3Step1::m_RetreatButton,
                                                 &WidgetTutorialLevel3Step1::m_RetreatButtonOriginal)
           .GetObject();
  retreatLesson.m_WidgetTutorialLevel2Step3 =
      &CommandOverlay<WidgetTutorialLevel3Step3>(canvas, "CounterAttackLesson", *battle.hud.commandButtons[2],
                                                 kAttackIcon, "tutorial_counter_attack",
                                                 &WidgetTutorialLevel3Step3::m_AttackButton,
                                                 &WidgetTutorialLevel3Step3::m_AttackButtonOriginal)
           .GetObject();
}

}  // namespace Content::Battle
