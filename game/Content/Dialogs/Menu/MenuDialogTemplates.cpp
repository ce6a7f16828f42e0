#include "Content/Dialogs/Menu/MenuDialogTemplates.h"

#include <array>
#include <utility>

#include "stage/core/Templates.h"

namespace Content::Dialogs {
namespace {

struct MenuTemplate {
  const char* path;
  void (*builder)(stage::Object&);
};

constexpr std::array<MenuTemplate, 5> kMenuTemplates{{
    {"Prefabs/Dialogs/DialogLangue", &BuildDialogLangue},
    {"Prefabs/Dialogs/DialogSettings", &BuildDialogSettings},
    {"Prefabs/Dialogs/DialogWatchMore", &BuildDialogWatchMore},
    {"Prefabs/Dialogs/DialogWatchMoreCoins", &BuildDialogWatchMoreCoins},
    {"Prefabs/Dialogs/DialogShop", &BuildDialogShop},
}};

}  // namespace

void RegisterMenuDialogTemplates() {
  for (const MenuTemplate& entry : kMenuTemplates) stage::Templates::Register(entry.path, entry.builder);
}

std::vector<stage::Handle<const stage::Object>> MenuDialogTemplates() {
  std::vector<stage::Handle<const stage::Object>> templates;
  templates.reserve(kMenuTemplates.size());
  for (const MenuTemplate& entry : kMenuTemplates) templates.emplace_back(stage::Templates::Load(entry.path));
  return templates;
}

}  // namespace Content::Dialogs
