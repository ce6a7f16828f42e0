/*
 * Creates the "VarnholdUI" object, gives it a canvas, then hands that canvas to its VarnholdUI
 * component, so MakeCanvas must run first.
 */
#include "Content/LaunchArt.h"
#include "Content/LaunchBuilders.h"
#include "Varnhold/UI/Common/VarnholdUI.h"

namespace Content::Launch {

void BuildUiRoot(stage::Scene& scene) {
  stage::Object& root = scene.CreateObject("VarnholdUI");
  Art::MakeCanvas(root, kUiRootSortOrder);
  root.AddComponent<Varnhold::UI::VarnholdUI>().m_Canvas = root.GetComponent<stage::Canvas>();
}

}  // namespace Content::Launch
