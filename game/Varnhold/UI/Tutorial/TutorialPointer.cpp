/*
 * Moves a pointer onto a control's marker, at the end of the frame in which the widget is enabled
 * or at once through ApplySafeArea, and leaves it alone when either handle is empty.
 */
#include "Varnhold/UI/Tutorial/TutorialPointer.h"

#include "stage/core/Transform.h"

namespace Varnhold::UI {

void TutorialPointer::OnEnable() { StartRoutine(PlaceAfterLayout()); }

stage::Routine TutorialPointer::PlaceAfterLayout() {
  co_await stage::WaitEndOfFrame{};
  ApplySafeArea();
  // Shown only after the move, so it does not flash at its old place.
  if (showsPointer_ && Pointer()) Pointer()->SetActive(true);
}

void TutorialPointer::ApplySafeArea() {
  if (Origin() && Pointer()) Pointer()->GetTransform().SetPosition(Origin()->GetTransform().Position());
}

}  // namespace Varnhold::UI
