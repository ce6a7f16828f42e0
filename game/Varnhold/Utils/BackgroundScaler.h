// Fits a background image to its canvas when it starts: on a canvas wider than the picture the
// image stretches to the canvas's ratio, otherwise it keeps the picture's own.
#pragma once

#include "stage/core/Component.h"
#include "stage/core/Handle.h"
#include "stage/ui/Canvas.h"
#include "stage/ui/Image.h"

namespace Varnhold::Utils {

class BackgroundScaler final : public stage::ComponentOf<BackgroundScaler> {
 public:
  stage::Handle<stage::Canvas> canvas;
  // An image with an aspect-ratio fitter on its object.
  stage::Handle<stage::Image> bg;

 protected:
  void OnStart() override;
};

}  // namespace Varnhold::Utils
