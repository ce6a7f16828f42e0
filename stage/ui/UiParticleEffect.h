// A particle effect on a UI object: the emitter lives in the object's local units (design units,
// origin at the pivot, y up) and is drawn in tree order with the graphic colour as a tint and the
// canvas groups' alpha, so it fades with its dialog. It moves on unscaled time, like the rest of
// the UI, and carries its particles along when the object moves.
#pragma once

#include "stage/render/ParticleEmitter.h"
#include "stage/ui/Graphic.h"

namespace stage {

class UiParticleEffect final : public ComponentOf<UiParticleEffect, Graphic> {
 public:
  // Never a raycast target.
  UiParticleEffect();

  // Play, stop, pre-warm and the settings (sizes and speeds in local units) go through here.
  [[nodiscard]] ParticleEmitter& Emitter() { return emitter_; }
  [[nodiscard]] const ParticleEmitter& Emitter() const { return emitter_; }

  void Paint(const UiPaintContext& context) const override;

 protected:
  void OnUpdate() override;

 private:
  ParticleEmitter emitter_;
};

}  // namespace stage
