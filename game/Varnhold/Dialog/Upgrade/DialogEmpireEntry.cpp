/*
 * Fills an empire entry's icon and text, and checks the icon's path first because part of it comes
 * from the record.
 */
#include "Varnhold/Dialog/Upgrade/DialogEmpireEntry.h"

#include "stage/base/Log.h"
#include "stage/res/Resources.h"

namespace Varnhold::Dialog {

void DialogEmpireEntry::SetIcon(const std::string& path) {
  if (!m_Icon) return;
  if (const stage::Status checked = stage::Resources::CheckPath(path); !checked) {
    stage::Log::Warning("Empire icon refused: " + checked.Error());
    m_Icon->SetSprite("");
    // Returning here keeps the refused path from reaching SetSprite.
    return;
  }
  m_Icon->SetSprite(path);
}

void DialogEmpireEntry::SetText(const std::string& text) {
  if (m_Text) m_Text->SetText(text);
}

}  // namespace Varnhold::Dialog
