// The builders of the small dialog templates, one per dialog (and the custom dialog's button).
#pragma once

#include "stage/core/Object.h"

namespace Content::Dialogs {

void BuildDialogRate(stage::Object& root);
void BuildDialogCustom(stage::Object& root);
void BuildButtonCustom(stage::Object& root);
void BuildDialogNotEnough(stage::Object& root);
void BuildDialogWaiting(stage::Object& root);
void BuildDialogLockScreen(stage::Object& root);

}  // namespace Content::Dialogs
