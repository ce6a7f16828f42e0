// The templates of the small general dialogs (rating, custom message, notice, the two busy
// overlays), filed under "Prefabs/Dialogs/<dialog class>".
#pragma once

#include <vector>

#include "stage/core/Handle.h"
#include "stage/core/Object.h"

namespace Content {

inline constexpr const char* kDialogRateTemplate = "Prefabs/Dialogs/DialogRate";
inline constexpr const char* kDialogCustomTemplate = "Prefabs/Dialogs/DialogCustom";
inline constexpr const char* kButtonCustomTemplate = "Prefabs/Dialogs/ButtonCustom";
inline constexpr const char* kDialogNotEnoughTemplate = "Prefabs/Dialogs/DialogNotEnough";
inline constexpr const char* kDialogWaitingTemplate = "Prefabs/Dialogs/DialogWaiting";
inline constexpr const char* kDialogLockScreenTemplate = "Prefabs/Dialogs/DialogLockScreen";

// Registers the templates above with stage::Templates; calling it again replaces them.
void RegisterSmallDialogTemplates();
// The five dialog templates, for the template service's dialog list (the button template is
// reached through the custom dialog). Empty handles for templates not registered.
[[nodiscard]] std::vector<stage::Handle<const stage::Object>> SmallDialogTemplates();

}  // namespace Content
