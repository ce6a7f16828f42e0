/*
 * Runs one overlay step as a coroutine whose wait polls a flag set by the event.
 */
#include "Varnhold/UI/Tutorial/LessonSteps.h"

#include "Varnhold/UI/Tutorial/TutorialOverlay.h"

namespace Varnhold::UI {

stage::Routine ShowOverlayUntil(stage::Event<>& event, stage::Handle<stage::Object> overlay, bool& raised,
                                stage::Liveness life) {
  ShowOverlay(overlay, true);
  // Cleared before listening, or a value left by an earlier step would end this wait at once.
  raised = false;
  bool* flag = &raised;
  stage::Connection heard = event.Connect([flag] { *flag = true; }, life);
  co_await stage::WaitUntil{[flag] { return *flag; }};
  heard.Disconnect();
  ShowOverlay(overlay, false);
}

}  // namespace Varnhold::UI
