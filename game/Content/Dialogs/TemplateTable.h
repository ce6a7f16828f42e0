// A family of templates as a table: where each is filed and the builder that makes it.
#pragma once

#include <span>
#include <vector>

#include "stage/core/Handle.h"
#include "stage/core/Object.h"

namespace Content::Dialogs {

struct TemplateEntry {
  const char* path;
  void (*builder)(stage::Object&);
};

// Files each entry's builder under its path; calling it again replaces them.
void RegisterTemplates(std::span<const TemplateEntry> entries);
// The templates filed under the entries' paths, in their order; empty handles for those not registered.
[[nodiscard]] std::vector<stage::Handle<const stage::Object>> LoadTemplates(std::span<const TemplateEntry> entries);

}  // namespace Content::Dialogs
