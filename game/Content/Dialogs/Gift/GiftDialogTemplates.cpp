/*
 * Registers and loads the gift dialogs' templates from one shared table, so both calls cover the
 * same dialogs.
 */
#include "Content/Dialogs/Gift/GiftDialogTemplates.h"

#include <array>

#include "Content/Dialogs/TemplateTable.h"

namespace Content::Dialogs {
namespace {

// The size is written out, so a fourth entry does not compile until the 3 is raised.
constexpr std::array<TemplateEntry, 3> kGiftTemplates{{
    {"Prefabs/Dialogs/DialogSubscriptionGift", &BuildDialogSubscriptionGift},
    {"Prefabs/Dialogs/DialogSubscriptionDouble", &BuildDialogSubscriptionDouble},
    {"Prefabs/Dialogs/DialogHourlyReward", &BuildDialogHourlyReward},
}};

}  // namespace

void RegisterGiftDialogTemplates() { RegisterTemplates(kGiftTemplates); }

std::vector<stage::Handle<const stage::Object>> GiftDialogTemplates() { return LoadTemplates(kGiftTemplates); }

}  // namespace Content::Dialogs
