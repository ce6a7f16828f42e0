// Makes a dialog of class T from its template and shows it on a canvas, for tests; a missing
// template fails the test at once rather than crashing it.
#pragma once

#include <stdexcept>

#include "stage/ui/Canvas.h"

namespace Varnhold::Dialog::Testing {

template <typename T>
T& ShowNewDialog(stage::Canvas& canvas) {
  T* dialog = T::Create();
  if (dialog == nullptr) throw std::logic_error("the dialog under test has no template");
  dialog->Show(canvas);
  return *dialog;
}

}  // namespace Varnhold::Dialog::Testing
