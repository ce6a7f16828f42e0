// One talent line of the empire dialog: icon, heading and description.
#pragma once

#include <string>

#include "Varnhold/Dialog/Upgrade/DialogEmpireEntry.h"

namespace Varnhold::Dialog {

class DialogEmpireTalentEntry final : public stage::ComponentOf<DialogEmpireTalentEntry, DialogEmpireEntry> {
 public:
  static constexpr const char* kTemplate = "Prefabs/UI/DialogEmpireTalenEntry";

  stage::Handle<stage::Text> m_HeaderText;

  static DialogEmpireTalentEntry* Create(stage::Object& parent) {
    return CreateFrom<DialogEmpireTalentEntry>(kTemplate, parent);
  }

  void SetHeaderText(const std::string& text) {
    if (m_HeaderText) m_HeaderText->SetText(text);
  }
};

}  // namespace Varnhold::Dialog
