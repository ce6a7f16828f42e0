/*
 * Pairs template paths with builder functions in two constant tables and hands them to shared
 * helpers. Both tables are registered, but only the dialog table is loaded into the returned list.
 */
#include "Content/SmallDialogTemplates.h"

#include <array>

#include "Content/Dialogs/DialogTemplates.h"
#include "Content/Dialogs/TemplateTable.h"

namespace Content {
namespace {

// The count is part of the type: an extra entry fails to compile until it is raised, while a count
// set too high adds an entry with no path or builder.
constexpr std::array<Dialogs::TemplateEntry, 5> kDialogs{{
    {kDialogRateTemplate, &Dialogs::BuildDialogRate},
    {kDialogCustomTemplate, &Dialogs::BuildDialogCustom},
    {kDialogNotEnoughTemplate, &Dialogs::BuildDialogNotEnough},
    {kDialogWaitingTemplate, &Dialogs::BuildDialogWaiting},
    {kDialogLockScreenTemplate, &Dialogs::BuildDialogLockScreen},
}};

// Reached through the custom dialog, not in the dialog list.
constexpr std::array<Dialogs::TemplateEntry, 1> kParts{{
    {kButtonCustomTemplate, &Dialogs::BuildButtonCustom},
}};

}  // namespace

void RegisterSmallDialogTemplates() {
  Dialogs::RegisterTemplates(kDialogs);
  Dialogs::RegisterTemplates(kParts);
}

std::vector<stage::Handle<const stage::Object>> SmallDialogTemplates() { return Dialogs::LoadTemplates(kDialogs); }

}  // namespace Content
