/*
 * Keeps its object across scene loads and serves its canvas and transform statically; a root
 * created later replaces the earlier one in instance_.
 */
#include "Varnhold/UI/Common/VarnholdUI.h"

#include "stage/core/Object.h"

namespace Varnhold::UI {

stage::Canvas* VarnholdUI::Canvas() {
  VarnholdUI* root = Instance();
  return root != nullptr ? root->m_Canvas.Get() : nullptr;
}

stage::Transform* VarnholdUI::Transform() {
  VarnholdUI* root = Instance();
  return root != nullptr ? &root->GetTransform() : nullptr;
}

void VarnholdUI::OnCreate() {
  GetObject().DontDestroyOnLoad();
  instance_ = this;
}

}  // namespace Varnhold::UI
