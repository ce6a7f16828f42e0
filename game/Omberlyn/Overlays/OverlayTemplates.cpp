/*
 * Registers how the two overlay objects are assembled, under the template paths that BlockDialog
 * and TransitionLayer instantiate. Both get a full-screen canvas from the same helper and differ
 * in colour, sort order and added components. Nothing can be shown before registration, because
 * Show and GetInstance find their objects by these paths.
 */
#include "Omberlyn/Overlays/OverlayTemplates.h"

#include <string>

#include "Omberlyn/Overlays/BlockDialog.h"
#include "Omberlyn/Overlays/TransitionLayer.h"
#include "stage/core/Object.h"
#include "stage/core/Templates.h"
#include "stage/ui/Canvas.h"
#include "stage/ui/Image.h"
#include "stage/ui/InputBlocker.h"
#include "stage/ui/RectTransform.h"

namespace Omberlyn {

namespace {

// A root canvas at `sortOrder` with one full-screen image of `color`.
stage::Image& FullScreenCanvas(stage::Object& root, int sortOrder, const stage::Color& color) {
  root.AddComponent<stage::RectTransform>();
  root.AddComponent<stage::Canvas>().SetSortOrder(sortOrder);
  // The image sits on a child, not on the root, so TransitionLayer can switch the image's object
  // off while its own object stays active.
  stage::RectTransform& surface = stage::RectTransform::Create("Image", root);
  surface.Stretch();
  stage::Image& image = surface.GetObject().AddComponent<stage::Image>();
  image.SetColor(color);
  return image;
}

}  // namespace

void RegisterOverlayTemplates() {
  stage::Templates::Register(std::string(BlockDialog::kTemplatePath), [](stage::Object& root) {
    // Alpha 0 makes the overlay invisible; the InputBlocker does the work.
    FullScreenCanvas(root, stage::UiLayers::kBlockerSortOrder, stage::Color{0.0F, 0.0F, 0.0F, 0.0F});
    root.AddComponent<stage::InputBlocker>();
    root.AddComponent<BlockDialog>();
  });
  stage::Templates::Register(std::string(TransitionLayer::kTemplatePath), [](stage::Object& root) {
    // Just under the input blocker: above every game canvas, below the ad overlay.
    stage::Image& image = FullScreenCanvas(root, stage::UiLayers::kBlockerSortOrder - 1, stage::Color::Black);
    // The layer fades the image it is given here; without one, FadeTo logs an error and returns a
    // completed task.
    root.AddComponent<TransitionLayer>().SetImage(&image);
  });
}

}  // namespace Omberlyn
