// The guided battle lesson: after a welcome question it points at the battle's buttons one after
// another (miner, swordsman, archer, bag, attack; then, with the enemy ordered to attack, the
// retreat; once the allied statue is below half its health, the reinforcements) and quits the
// battle at the end. Each awaited button is lifted above a darkened background, the game frozen
// until it is tapped. A data-driven mode walks through a list of entries instead, each shown as a
// copy of its button that passes the tap on. No scene starts either: the holding scene calls
// StartTutorial, or Show with the first entry. Leaving while the game is frozen gives the time
// scale back, and a lifted button goes back to its place.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "Varnhold/UI/Menu/TutorialButton.h"
#include "Varnhold/UI/Tutorial/HighlightShade.h"
#include "stage/core/Component.h"
#include "stage/core/Handle.h"
#include "stage/core/Object.h"
#include "stage/task/Routine.h"
#include "stage/ui/Button.h"
#include "stage/ui/Canvas.h"
#include "stage/ui/CanvasGroup.h"

namespace Varnhold::Dialog {
class DialogCustom;
}
namespace Varnhold::UI {
class LevelScene;
class LevelView;
}  // namespace Varnhold::UI

namespace Varnhold::Tutorial {

// One entry of the data-driven mode, edited in the scene.
struct TutorialData {
  std::string description;
  stage::Handle<stage::Button> button;
  // Real-time seconds before the next entry shows; 0 shows it at once.
  float timeNextStep = 0.0F;
};

class Tutorial final : public stage::ComponentOf<Tutorial> {
 public:
  static constexpr const char* kWelcome = "Welcome to Linefolk Battle!\nDo you want to play this Tutorial!";
  static constexpr std::array<const char*, 5> kFirstButtons{"Miner", "Swordman", "Archer", "Bag", "Attack"};
  static constexpr const char* kRetreatButton = "Retreat";
  static constexpr const char* kReinforcementButton = "Reforcement";
  static constexpr double kStartSeconds = 3.0;
  // The fades run in real time: the game is frozen while a button is awaited.
  static constexpr double kFadeSeconds = UI::HighlightShade::kFadeSeconds;
  static constexpr double kAfterTapSeconds = 2.0;
  // The reinforcements are pointed at once the allied statue has less than this share of health.
  static constexpr float kStatueShare = 0.5F;
  // A delay this small counts as none.
  static constexpr float kNoDelay = 1e-4F;

  // Set in the scene.
  stage::Handle<stage::Canvas> m_Canvas;
  stage::Handle<UI::LevelScene> m_LevelScene;
  stage::Handle<stage::Object> frontTransform;
  stage::Handle<stage::CanvasGroup> tutorialBG;
  stage::Handle<stage::Object> hand;
  std::vector<TutorialData> datas;
  std::vector<stage::Handle<UI::TutorialButton>> m_TutorialButtons;
  // Found during the lesson; its allied statue is watched.
  stage::Handle<UI::LevelView> m_LevelView;
  // The entry of the data-driven mode shown now.
  int currentStep = 0;

  // The guided lesson, from its welcome question.
  void StartTutorial();
  // Shows one entry of the data-driven mode; nothing for no entry, and an entry without a button
  // is passed at once.
  void Show(const TutorialData* entry);
  // Fades the background in (the game freezes when it is dark) or out (the game runs at once).
  void ShowTutorialPanel(bool show);
  // Ends an entry: hides the panel and shows the next one, at once or after its delay.
  void Complete(const TutorialData& entry);
  // Lifts the button itself above the background and waits for its tap; a missing button (or one
  // that cannot be tapped) ends at once.
  [[nodiscard]] stage::Routine WaitButtonClicked(UI::TutorialButton* button);

  // The game is frozen by the lesson.
  [[nodiscard]] bool Freezing() const { return shade_.Frozen(); }
  // The button lifted now, if any.
  [[nodiscard]] stage::Object* Lifted() const { return lifted_.Get(); }

 protected:
  void OnDestroy() override;

 private:
  enum class Answer { None, Yes, No };

  stage::Routine Guided();
  stage::Routine ShowLater(std::size_t index, double seconds);
  void AskWelcome();
  [[nodiscard]] UI::TutorialButton* Named(const char* name) const;
  [[nodiscard]] bool AllyStatueBelowHalf() const;
  void PointHandAt(const stage::Object& target) const;
  void PutBack();
  void FadeBackground(float to, std::function<void()> done);

  UI::HighlightShade shade_;
  // The button lifted by WaitButtonClicked, with its place to go back to.
  stage::Handle<stage::Object> lifted_;
  stage::Handle<stage::Object> liftedParent_;
  bool liftedActive_ = false;
  bool tapped_ = false;
  stage::Handle<Dialog::DialogCustom> welcome_;
  Answer answer_ = Answer::None;
  bool welcomeHidden_ = false;
};

}  // namespace Varnhold::Tutorial
