#include "Content/Battle/BattleLessonsBuilder.h"

#include "Content/Battle/HudIcons.h"
#include "Content/Battle/LessonArt.h"
#include "Content/LaunchArt.h"
#include "Varnhold/UI/Battle/LevelScene.h"
#include "Varnhold/UI/Tutorial/TutoroalLevel3.h"
#include "Varnhold/UI/Tutorial/WidgetTutorialLevel3.h"
#include "stage/core/Scene.h"

namespace Content::Battle {
namespace {

// Above the HUD, below the battle's dialogs.
constexpr int kLessonSortOrder = 40;
constexpr stage::Vector2 kMessagePosition{0.0F, 120.0F};

template <typename Widget>
Widget& CommandOverlay(stage::Object& canvas, const char* name, stage::Button& original, const char* icon,
                       const char* textId, stage::Handle<stage::Object> Widget::*copy,
                       stage::Handle<stage::Object> Widget::*originalField) {
  stage::Object& overlay = LessonOverlay(canvas, name, true);
  auto& widget = overlay.AddComponent<Widget>();
  widget.*copy = &HighlightCopy(overlay, "Copy", original, icon);
  widget.*originalField = &original.GetObject();
  LessonMessage(overlay, textId, kMessagePosition);
  overlay.SetActive(false);
  return widget;
}

}  // namespace

void BuildBattleLessons(stage::Scene& scene, const LevelSceneWidgets& battle) {
  stage::Object& canvas = scene.CreateObject("LessonCanvas");
  Art::MakeCanvas(canvas, kLessonSortOrder);
  auto& retreatLesson = canvas.AddComponent<Varnhold::UI::TutoroalLevel3>();
  retreatLesson.m_LevelScene = &battle.level;
  using Varnhold::UI::WidgetTutorialLevel3Step1;
  using Varnhold::UI::WidgetTutorialLevel3Step3;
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
