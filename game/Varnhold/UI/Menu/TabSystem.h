// A row of pages of which one is shown: a direct choice, and next and previous that wrap from the
// last page to the first and back.
#pragma once

#include <vector>

#include "stage/core/Component.h"
#include "stage/core/Handle.h"
#include "stage/core/Object.h"

namespace Varnhold::UI {

class TabSystem final : public stage::ComponentOf<TabSystem> {
 public:
  // Set in the template, one per page.
  std::vector<stage::Handle<stage::Object>> m_Tabs;

  [[nodiscard]] int SelectedTab() const { return m_TabSelected; }
  // An index outside the pages is ignored.
  void GoToTab(int index);
  void NextTab();
  void PrevTab();

 private:
  int m_TabSelected = 0;
};

}  // namespace Varnhold::UI
