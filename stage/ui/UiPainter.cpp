/*
 * Recurses over active objects, multiplying canvas group alpha on the way down and keeping a
 * mask's clip on the renderer for as long as its branch is drawn.
 */
#include "stage/ui/UiPainter.h"

#include "stage/core/Transform.h"
#include "stage/render/Renderer.h"
#include "stage/ui/Canvas.h"
#include "stage/ui/CanvasGroup.h"
#include "stage/ui/Graphic.h"
#include "stage/ui/UiTree.h"

namespace stage {

void UiPainter::Paint(Renderer& renderer, const Texture& white, const Canvas& canvas) {
  // A canvas can sit under other objects, so its fade starts from the groups above it.
  const Object* parent = canvas.GetObject().Parent();
  PaintBranch(renderer, white, canvas.GetObject(), parent != nullptr ? CanvasGroup::AlphaOf(*parent) : 1.0F);
}

void UiPainter::PaintBranch(Renderer& renderer, const Texture& white, const Object& object, float alpha) {
  if (!object.ActiveSelf()) return;
  for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
    // Alpha is passed by value: nested groups of 0.5 and 0.5 draw their branch at 0.25 and leave
    // siblings untouched.
    if (group->Enabled()) alpha *= group->Alpha();
  }
  if (alpha <= 0.0F) return;
  const auto clip = UiTree::MaskClip(object);
  // Pushed before the object's own graphics, so the mask cuts those too, not just the children.
  if (clip) renderer.PushClip(*clip);
  const UiPaintContext context{renderer, white, alpha};
  for (const Graphic* graphic : UiTree::Live<Graphic>(object)) graphic->Paint(context);
  const Transform& transform = object.GetTransform();
  for (std::size_t i = 0; i < transform.ChildCount(); ++i)
    PaintBranch(renderer, white, transform.GetChild(i).GetObject(), alpha);
  if (clip) renderer.PopClip();
}

}  // namespace stage
