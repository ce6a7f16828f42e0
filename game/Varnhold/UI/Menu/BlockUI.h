// The "blocked" feedback of a control that cannot be used yet: a sprite that rises and fades out,
// once per trigger; triggers while it runs are ignored.
#pragma once

#include "stage/core/Component.h"
#include "stage/core/Handle.h"
#include "stage/core/Vector.h"
#include "stage/render/SpriteRenderer.h"
#include "stage/tween/Tween.h"

namespace Varnhold::UI {

class BlockUI final : public stage::ComponentOf<BlockUI> {
 public:
  static constexpr float kRiseUnits = 1.7F;
  static constexpr double kRiseSeconds = 0.5;
  static constexpr double kRestoreSeconds = 0.01;

  // Set in the template: the sprite that rises, resting where it was placed.
  stage::Handle<stage::SpriteRenderer> blockSprite;

  [[nodiscard]] bool IsRunning() const { return _tween.IsActive(); }
  void OnBlock();

 protected:
  // Remembers where the sprite rests, to come back there after each rise.
  void OnStart() override;

 private:
  void Finish();

  stage::Vector3 OriginalPosition{};
  // The running rise; a rise killed with its object reads as not running, so it never sticks.
  stage::Tween _tween;
};

}  // namespace Varnhold::UI
