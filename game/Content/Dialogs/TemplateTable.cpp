/*
 * Walks a table of templates to file its builders or to fetch the results. Both go through
 * stage::Templates by path, so entries have to be registered before loading can find them.
 */
#include "Content/Dialogs/TemplateTable.h"

#include "stage/core/Templates.h"

namespace Content::Dialogs {

void RegisterTemplates(std::span<const TemplateEntry> entries) {
  for (const TemplateEntry& entry : entries) stage::Templates::Register(entry.path, entry.builder);
}

std::vector<stage::Handle<const stage::Object>> LoadTemplates(std::span<const TemplateEntry> entries) {
  std::vector<stage::Handle<const stage::Object>> templates;
  templates.reserve(entries.size());
  for (const TemplateEntry& entry : entries) templates.emplace_back(stage::Templates::Load(entry.path));
  return templates;
}

}  // namespace Content::Dialogs
