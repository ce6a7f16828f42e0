/*
 * Stores the screen size with each side raised to at least 1, so aspect ratios stay defined.
 */
#include "stage/render/NullBackend.h"

#include <algorithm>

namespace stage {

NullBackend::NullBackend(int widthPx, int heightPx)
    : widthPx_(std::max(1, widthPx)), heightPx_(std::max(1, heightPx)) {}

void NullBackend::Resize(int widthPx, int heightPx) {
  widthPx_ = std::max(1, widthPx);
  heightPx_ = std::max(1, heightPx);
}

}  // namespace stage
