// The templates of the menu dialogs (settings, language picker, the watch-more prompts, the shop),
// filed under "Prefabs/Dialogs/<dialog class>".
#pragma once

#include <vector>

#include "stage/core/Handle.h"
#include "stage/core/Object.h"

namespace Content::Dialogs {

void BuildDialogLangue(stage::Object& root);
void BuildDialogSettings(stage::Object& root);
void BuildDialogWatchMore(stage::Object& root);
void BuildDialogWatchMoreCoins(stage::Object& root);
void BuildDialogShop(stage::Object& root);

// Registers the templates with stage::Templates; calling it again replaces them.
void RegisterMenuDialogTemplates();
// The templates, for the template service's dialog list; empty handles for those not registered.
[[nodiscard]] std::vector<stage::Handle<const stage::Object>> MenuDialogTemplates();

}  // namespace Content::Dialogs
