/*
 * Spawns one gold label and leaves two independent tweens to run it: the rise owns the label's
 * end, while the fade only changes its alpha. Callers need not clean up.
 */
#include "Engine/UI/FloatingGoldText.h"

#include "stage/base/Format.h"
#include "stage/core/Object.h"
#include "stage/core/Transform.h"
#include "stage/render/TextMesh.h"
#include "stage/tween/TransformTweens.h"
#include "stage/tween/Tweens.h"

namespace Engine::UI {

stage::TextMesh& FloatingGoldText::Show(const stage::TextMesh& prefab, stage::Object* parent,
                                        stage::Vector3 localPosition, std::int32_t golds) {
  stage::TextMesh& text = stage::Object::Instantiate(prefab, parent);
  stage::Object& object = text.GetObject();
  object.SetActive(true);
  stage::Transform& transform = text.GetTransform();
  transform.SetLocalPosition(localPosition);
  text.SetSortingOrder(kSortingOrder);
  text.SetText(stage::Format("+{0}", golds));
  text.SetAlpha(1.0F);
  // The rise is relative to the start: from a local y of 3 it ends at 4. It outlasts the fade,
  // which is over at 0.5 + 1.0 = 1.5 s, so the label is already invisible when destroyed at 2 s.
  stage::TweenLocalMoveY(transform, localPosition.y + kRise, kRiseSeconds).OnComplete([&object] {
    object.SetActive(false);
    object.Destroy();
  });
  stage::TextMesh* faded = &text;
  stage::TweenFloat([faded] { return faded->Alpha(); }, [faded](float alpha) { faded->SetAlpha(alpha); }, 0.0F,
                    kFadeSeconds)
      .SetDelay(kFadeDelaySeconds)
      .SetLink(object.UseLife());
  return text;
}

}  // namespace Engine::UI
