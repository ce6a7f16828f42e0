/*
 * Measures the canvas and the picture once, at start, and gives the image's aspect-ratio fitter
 * the larger of the two ratios. If either cannot be measured, it logs a warning and leaves the
 * image unchanged.
 */
#include "Varnhold/Utils/BackgroundScaler.h"

#include "stage/base/Log.h"
#include "stage/core/Object.h"
#include "stage/render/RenderSystem.h"
#include "stage/ui/AspectRatioFitter.h"
#include "stage/ui/RectTransform.h"

namespace Varnhold::Utils {

namespace {

// Width over height of the image's picture; 0 while it has none to measure.
float SpriteRatio(const stage::Image& image) {
  stage::RenderSystem* system = stage::RenderSystem::Current();
  if (system == nullptr || image.Sprite().empty()) return 0.0F;
  const stage::Texture* texture = system->GetRenderer().Textures().Get(image.Sprite());
  if (texture == nullptr || !texture->HasSize()) return 0.0F;
  return static_cast<float>(texture->Width()) / static_cast<float>(texture->Height());
}

}  // namespace

void BackgroundScaler::OnStart() {
  if (!canvas || !bg) return;
  auto* fitter = bg->GetObject().GetComponent<stage::AspectRatioFitter>();
  const stage::Vector2 canvasSize = canvas->Rect().Size();
  const float spriteRatio = SpriteRatio(*bg);
  if (fitter == nullptr || canvasSize.y <= 0.0F || spriteRatio <= 0.0F) {
    stage::Log::Warning("BackgroundScaler on " + GetObject().Name() + " has nothing to fit");
    return;
  }
  const float canvasRatio = canvasSize.x / canvasSize.y;
  // A 2400x1080 canvas (2.22) is wider than a 1920x1080 picture (1.78), so the picture stretches
  // to 2.22. On a 1440x1080 canvas (1.33) it keeps 1.78.
  const bool wider = canvasRatio > spriteRatio;
  bg->SetPreserveAspect(!wider);
  fitter->SetAspectRatio(wider ? canvasRatio : spriteRatio);
}

}  // namespace Varnhold::Utils
