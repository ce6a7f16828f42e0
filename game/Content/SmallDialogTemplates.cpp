#include "Content/SmallDialogTemplates.h"

#include <array>
#include <utility>

#include "Content/Dialogs/DialogTemplates.h"
#include "stage/core/Templates.h"

namespace Content {
namespace {

using Builder = void (*)(stage::Object&);

constexpr std::array<std::pair<const char*, Builder>, 6> kTemplates{{
    {kButtonCustomTemplate, &Dialogs::BuildButtonCustom},
    {kDialogRateTemplate, &Dialogs::BuildDialogRate},
    {kDialogCustomTemplate, &Dialogs::BuildDialogCustom},
    {kDialogNotEnoughTemplate, &Dialogs::BuildDialogNotEnough},
    {kDialogWaitingTemplate, &Dialogs::BuildDialogWaiting},
    {kDialogLockScreenTemplate, &Dialogs::BuildDialogLockScreen},
}};

}  // namespace

void RegisterSmallDialogTemplates() {
  for (const auto& [path, builder] : kTemplates) stage::Templates::Register(path, builder);
}

std::vector<stage::Handle<const stage::Object>> SmallDialogTemplates() {
  std::vector<stage::Handle<const stage::Object>> templates;
  for (const char* path : {kDialogRateTemplate, kDialogCustomTemplate, kDialogNotEnoughTemplate, kDialogWaitingTemplate,
                           kDialogLockScreenTemplate}) {
    templates.emplace_back(stage::Templates::Load(path));
  }
  return templates;
}

}  // namespace Content
