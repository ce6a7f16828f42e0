/*
 * Moves a sprite up while fading it out, then hides it and puts it back for the next trigger.
 * OnStart stores the resting position, OnBlock starts the rise and the fade side by side, and the
 * end of the rise calls Finish, which undoes both.
 */
#include "Varnhold/UI/Menu/BlockUI.h"

#include "stage/core/Object.h"
#include "stage/core/Transform.h"
#include "stage/tween/TransformTweens.h"
#include "stage/tween/Tweens.h"

namespace Varnhold::UI {

namespace {

// Getter and setter check the handle on each call, because the tween may outlast the sprite it
// reads and writes.
stage::Tween FadeTo(stage::SpriteRenderer& sprite, float alpha, double seconds, stage::Liveness life) {
  const stage::Handle<stage::SpriteRenderer> handle(&sprite);
  return stage::TweenFloat([handle] { return handle ? handle->GetColor().a : 0.0F; },
                           [handle](float value) {
                             if (handle) handle->SetColor(handle->GetColor().WithAlpha(value));
                           },
                           alpha, seconds)
      .SetLink(std::move(life));
}

}  // namespace

void BlockUI::OnStart() {
  if (blockSprite) OriginalPosition = blockSprite->GetTransform().Position();
}

void BlockUI::OnBlock() {
  if (IsRunning() || !blockSprite) return;
  stage::SpriteRenderer& sprite = *blockSprite;
  sprite.SetEnabled(true);
  _tween = stage::TweenMove(sprite.GetTransform(), OriginalPosition + stage::Vector3{0.0F, kRiseUnits, 0.0F},
                            kRiseSeconds)
               .SetLink(Life())
               .OnComplete([this] { Finish(); });
  FadeTo(sprite, 0.0F, kRiseSeconds, sprite.Life());
}

void BlockUI::Finish() {
  if (!blockSprite) return;
  stage::SpriteRenderer& sprite = *blockSprite;
  // Disabled before alpha and position are restored, so the return to rest is not seen.
  sprite.SetEnabled(false);
  FadeTo(sprite, 1.0F, kRestoreSeconds, sprite.Life());
  sprite.GetTransform().SetPosition(OriginalPosition);
  _tween = {};
}

}  // namespace Varnhold::UI
