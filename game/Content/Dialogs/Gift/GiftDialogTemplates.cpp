#include "Content/Dialogs/Gift/GiftDialogTemplates.h"

#include <array>

#include "stage/core/Templates.h"

namespace Content::Dialogs {
namespace {

struct GiftTemplate {
  const char* path;
  void (*builder)(stage::Object&);
};

constexpr std::array<GiftTemplate, 3> kGiftTemplates{{
    {"Prefabs/Dialogs/DialogSubscriptionGift", &BuildDialogSubscriptionGift},
    {"Prefabs/Dialogs/DialogSubscriptionDouble", &BuildDialogSubscriptionDouble},
    {"Prefabs/Dialogs/DialogHourlyReward", &BuildDialogHourlyReward},
}};

}  // namespace

void RegisterGiftDialogTemplates() {
  for (const GiftTemplate& entry : kGiftTemplates) stage::Templates::Register(entry.path, entry.builder);
}

std::vector<stage::Handle<const stage::Object>> GiftDialogTemplates() {
  std::vector<stage::Handle<const stage::Object>> templates;
  templates.reserve(kGiftTemplates.size());
  for (const GiftTemplate& entry : kGiftTemplates) templates.emplace_back(stage::Templates::Load(entry.path));
  return templates;
}

}  // namespace Content::Dialogs
