// The "+{0}" that rises over whoever just earned gold: a copy of the text template that floats up
// one unit in 2 s, fades out over 1 s from 0.5 s in, and is destroyed when it has risen.
#pragma once

#include <cstdint>

#include "stage/core/Vector.h"

namespace stage {
class Object;
class TextMesh;
}  // namespace stage

namespace Engine::UI {

class FloatingGoldText final {
 public:
  static constexpr float kRise = 1.0F;
  static constexpr double kRiseSeconds = 2.0;
  static constexpr double kFadeDelaySeconds = 0.5;
  static constexpr double kFadeSeconds = 1.0;
  static constexpr int kSortingOrder = 2;

  // The copy, made under `parent` at `localPosition`.
  static stage::TextMesh& Show(const stage::TextMesh& prefab, stage::Object* parent, stage::Vector3 localPosition,
                               std::int32_t golds);
};

}  // namespace Engine::UI
