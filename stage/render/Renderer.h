// The drawing API over a backend, in screen pixels with y down: images (whole, part, tinted,
// rotated, flipped, filled horizontally/vertically/radially), rectangles, lines, polygons,
// circles, raw geometry, text, and a clip stack. World drawing and the UI layer both go through it.
#pragma once

#include <SDL2/SDL_render.h>

#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "stage/base/Result.h"
#include "stage/render/FontLibrary.h"
#include "stage/render/RenderBackend.h"
#include "stage/render/RenderTypes.h"
#include "stage/render/TextCache.h"
#include "stage/render/Texture.h"
#include "stage/render/TextureCache.h"

struct SDL_Surface;

namespace stage {

using Vertex = SDL_Vertex;

struct ImageDraw {
  // Texels of the texture to draw; the whole texture when empty.
  std::optional<RectF> source;
  Color tint = Color::White;
  // Clockwise on screen, about the pivot.
  float rotationDegrees = 0.0F;
  // Rotation centre as a fraction of the destination rectangle.
  Vector2 pivot{0.5F, 0.5F};
  bool flipX = false;
  bool flipY = false;
};

enum class FillMethod { Horizontal, Vertical, Radial360 };

struct ImageFill {
  FillMethod method = FillMethod::Horizontal;
  float amount = 1.0F;
  // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right, 2 top, 3 left.
  int origin = 0;
  // Radial only: the direction the filled part grows in.
  bool clockwise = true;
};

class Renderer final {
 public:
  explicit Renderer(std::unique_ptr<RenderBackend> backend);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  [[nodiscard]] RenderBackend& Backend() const { return *backend_; }
  [[nodiscard]] bool DrawsPixels() const { return backend_->Sdl() != nullptr; }
  [[nodiscard]] int WidthPx() const { return backend_->WidthPx(); }
  [[nodiscard]] int HeightPx() const { return backend_->HeightPx(); }
  [[nodiscard]] FontLibrary& Fonts() { return *fonts_; }
  [[nodiscard]] TextCache& Texts() { return *texts_; }
  [[nodiscard]] TextureCache& Textures() { return *textures_; }

  void Clear(const Color& color);
  void Present();

  void DrawImage(const Texture& texture, const RectF& destination, const ImageDraw& options = {});
  // Only the filled part of the image is drawn; tint, source and flips as in DrawImage, no rotation.
  void DrawImageFilled(const Texture& texture, const RectF& destination, const ImageFill& fill,
                       const ImageDraw& options = {});
  void FillRect(const RectF& rect, const Color& color);
  void DrawRect(const RectF& rect, const Color& color, float thicknessPx = 1.0F);
  void DrawLine(Vector2 from, Vector2 to, const Color& color, float thicknessPx = 1.0F);
  void DrawPolyline(std::span<const Vector2> points, bool closed, const Color& color, float thicknessPx = 1.0F);
  void FillPolygon(std::span<const Vector2> points, const Color& color);
  void FillCircle(Vector2 centre, float radiusPx, const Color& color);
  void DrawGeometry(std::span<const Vertex> vertices, std::span<const int> indices, const Texture* texture = nullptr);
  // Draws the text block with `pivot` (fractions of its size) at `at`, scaled by `scale`; returns
  // the rectangle it covers (also under the null backend, for layout).
  RectF DrawText(std::string_view text, const TextStyle& style, Vector2 at, const Color& color, Vector2 pivot = {},
                 float scale = 1.0F);

  // Clips are intersected with the enclosing clip; pops beyond the pushes are ignored.
  void PushClip(const RectF& rect);
  void PopClip();
  [[nodiscard]] std::optional<RectF> CurrentClip() const;

  // A texture of the surface's pixels (size only under the null backend).
  [[nodiscard]] Texture CreateTexture(SDL_Surface& surface);
  [[nodiscard]] std::optional<Color> ReadPixel(int x, int y) const { return backend_->ReadPixel(x, y); }
  [[nodiscard]] Status SavePng(const std::string& path) const { return backend_->SavePng(path); }
  // Draw calls issued since the last Present (benchmarks and tests).
  [[nodiscard]] std::size_t DrawCalls() const { return drawCalls_; }

 private:
  void ApplyClip();
  [[nodiscard]] bool Skip() const { return backend_->Sdl() == nullptr || clipEmpty_; }
  void Triangles(std::span<const Vertex> vertices, std::span<const int> indices, SDL_Texture* texture);
  void ThickSegment(Vector2 from, Vector2 to, const SDL_Color& color, float thicknessPx);

  std::unique_ptr<RenderBackend> backend_;
  // Declared after the backend: their textures must die before its SDL renderer.
  std::unique_ptr<FontLibrary> fonts_;
  std::unique_ptr<TextCache> texts_;
  std::unique_ptr<TextureCache> textures_;
  std::vector<RectF> clips_;
  bool clipEmpty_ = false;
  std::size_t drawCalls_ = 0;
  std::vector<Vertex> scratchVertices_;
  std::vector<int> scratchIndices_;
};

}  // namespace stage
