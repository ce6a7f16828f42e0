// A highlight overlay that walks the player through buttons one after another: for each button
// its script waits for, the game freezes (time scale 0), the background darkens, a copy of the
// button is lifted above it with the hand on top, and the copy's tap (which does what the button
// does) lets the game run again. The overlay removes itself when its script ends, and gives the
// time scale back if it goes away while a button is awaited.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Varnhold/UI/Menu/TutorialButton.h"
#include "Varnhold/UI/Tutorial/HighlightShade.h"
#include "stage/core/Component.h"
#include "stage/core/Handle.h"
#include "stage/core/Object.h"
#include "stage/task/Routine.h"
#include "stage/ui/CanvasGroup.h"

namespace Varnhold::UI {

class Tutorial final : public stage::ComponentOf<Tutorial> {
 public:
  static constexpr std::string_view kTemplatePath = "Prefabs/UI/Tutorial";
  // The fades run in real time: the game is frozen while they play.
  static constexpr double kFadeSeconds = HighlightShade::kFadeSeconds;
  // After a tap, the script goes on no sooner than this (game time).
  static constexpr double kAfterTapSeconds = 2.0;

  // Set in the template.
  stage::Handle<stage::Object> m_Canvas;
  stage::Handle<stage::CanvasGroup> m_Background;
  stage::Handle<stage::Object> m_Hand;
  // The buttons a script can name; set by the overlay's user.
  std::vector<stage::Handle<TutorialButton>> TutorialButtons;

  // A new overlay from its template, with a clear background; null when the template is missing.
  static Tutorial* Create(stage::Object* parent = nullptr);

  [[nodiscard]] stage::Object* Canvas() const { return m_Canvas.Get(); }
  // Runs the script to its end, then logs the overlay's name and destroys it.
  void Play(stage::Routine script);
  // The first button of TutorialButtons named `name`; a name with no button ends at once.
  [[nodiscard]] stage::Routine WaitButtonClicked(std::string name);
  // Lifts a copy of the button and waits for its tap; a missing button ends at once.
  [[nodiscard]] stage::Routine WaitButtonClicked(TutorialButton* button);
  // True from the freeze of a wait until the fade-out after its tap has given the time back.
  [[nodiscard]] bool Freezing() const { return shade_.Frozen(); }

 protected:
  void OnDestroy() override;

 private:
  stage::Routine Run(stage::Routine script);

  HighlightShade shade_;
};

}  // namespace Varnhold::UI
