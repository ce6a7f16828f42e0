// The templates of the gift dialogs (the gift track, its double prompt, the hourly gift), filed
// under "Prefabs/Dialogs/<dialog class>".
#pragma once

#include <vector>

#include "stage/core/Handle.h"
#include "stage/core/Object.h"

namespace Content::Dialogs {

void BuildDialogSubscriptionGift(stage::Object& root);
void BuildDialogSubscriptionDouble(stage::Object& root);
void BuildDialogHourlyReward(stage::Object& root);

// Registers the templates with stage::Templates; calling it again replaces them.
void RegisterGiftDialogTemplates();
// The templates, for the template service's dialog list.
[[nodiscard]] std::vector<stage::Handle<const stage::Object>> GiftDialogTemplates();

}  // namespace Content::Dialogs
