// Draws a canvas's subtree through the renderer in tree order (a parent before its children,
// siblings in order), with the canvas groups' alpha and the masks' clips.
#pragma once

namespace stage {

class Canvas;
class Object;
class Renderer;
class Texture;

class UiPainter final {
 public:
  static void Paint(Renderer& renderer, const Texture& white, const Canvas& canvas);

 private:
  static void PaintBranch(Renderer& renderer, const Texture& white, const Object& object, float alpha);
};

}  // namespace stage
