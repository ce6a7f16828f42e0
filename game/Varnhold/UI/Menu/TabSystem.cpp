/*
 * Shows one page by switching every page on or off in a single pass; next and previous only
 * compute an index for GoToTab.
 */
#include "Varnhold/UI/Menu/TabSystem.h"

namespace Varnhold::UI {

void TabSystem::GoToTab(int index) {
  const int count = static_cast<int>(m_Tabs.size());
  if (index < 0 || index >= count) return;
  m_TabSelected = index;
  // Every other page goes, whatever the template left showing.
  for (int tab = 0; tab < count; ++tab) {
    if (const auto& page = m_Tabs[static_cast<std::size_t>(tab)]) page->SetActive(tab == index);
  }
}

void TabSystem::NextTab() {
  if (!m_Tabs.empty()) GoToTab((m_TabSelected + 1) % static_cast<int>(m_Tabs.size()));
}

void TabSystem::PrevTab() {
  const int count = static_cast<int>(m_Tabs.size());
  // Adding the count first keeps the remainder from going negative: from page 0 of 4, (0 + 4 - 1)
  // % 4 gives 3.
  if (count > 0) GoToTab((m_TabSelected + count - 1) % count);
}

}  // namespace Varnhold::UI
