/*
 * Turns images, rectangles, lines, polygons, circles and text into SDL calls on the backend's
 * renderer. Plain images end in DrawImage, rectangles in FillRect, and everything built from
 * vertices in Triangles. Polylines, polygons, circles and radial fills build their mesh in the
 * shared scratch vectors, clearing them first, so one such mesh must be submitted before the next
 * is begun. Clear resets the clip stack at the start of a frame, and Present ends the frame and
 * the draw count. With no SDL renderer or an empty clip, Skip turns drawing into a no-op.
 */
#include "stage/render/Renderer.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "stage/render/Triangulate.h"

namespace stage {
namespace {

constexpr float kDegreesPerTurn = 360.0F;

Vertex MakeVertex(Vector2 position, const SDL_Color& color, Vector2 uv = {}) {
  return Vertex{SDL_FPoint{position.x, position.y}, color, SDL_FPoint{uv.x, uv.y}};
}

RectF SourceOf(const Texture& texture, const ImageDraw& options) {
  return options.source.value_or(
      RectF{0.0F, 0.0F, static_cast<float>(texture.Width()), static_cast<float>(texture.Height())});
}

// A point on the edge of the square [-1,1]² in the direction `degrees` (counter-clockwise, y up).
Vector2 SquareEdge(float degrees) {
  const float radians = degrees * std::numbers::pi_v<float> / 180.0F;
  const float c = std::cos(radians);
  const float s = std::sin(radians);
  const float scale = 1.0F / std::max(std::abs(c), std::abs(s));
  return {c * scale, s * scale};
}

}  // namespace

// The text cache is built from *fonts_, so the font library has to be initialised before it. Both
// caches receive *this while the renderer is still under construction.
Renderer::Renderer(std::unique_ptr<RenderBackend> backend)
    : backend_(std::move(backend)),
      fonts_(std::make_unique<FontLibrary>()),
      texts_(std::make_unique<TextCache>(*this, *fonts_)),
      textures_(std::make_unique<TextureCache>(*this)) {}

Renderer::~Renderer() = default;

void Renderer::Clear(const Color& color) {
  // A frame starts unclipped, even after a pass that forgot to pop its clip.
  clips_.clear();
  // Runs before the null check so that the clip state is reset without an SDL renderer too.
  ApplyClip();
  SDL_Renderer* sdl = backend_->Sdl();
  if (sdl == nullptr) return;
  const SDL_Color c = color.ToSdl();
  SDL_SetRenderDrawColor(sdl, c.r, c.g, c.b, c.a);
  SDL_RenderClear(sdl);
}

void Renderer::Present() {
  backend_->Present();
  // Zeroed after presenting, so DrawCalls has to be read before this call to see the frame's
  // total.
  drawCalls_ = 0;
}

// The result keeps the surface's size even when there is no SDL texture behind it, so layout still
// works; DrawImage ignores such a texture. The surface is only read and stays with the caller.
Texture Renderer::CreateTexture(SDL_Surface& surface) {
  SDL_Renderer* sdl = backend_->Sdl();
  if (sdl == nullptr) return Texture(nullptr, surface.w, surface.h);
  SDL_Texture* texture = SDL_CreateTextureFromSurface(sdl, &surface);
  // Without blending, the texture's alpha and the alpha of a tint would have no effect.
  if (texture != nullptr) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return Texture(texture, surface.w, surface.h);
}

void Renderer::DrawImage(const Texture& texture, const RectF& destination, const ImageDraw& options) {
  if (Skip() || texture.Sdl() == nullptr || destination.Empty()) return;
  const SDL_Color tint = options.tint.ToSdl();
  if (tint.a == 0) return;
  // Colour and alpha modulation stay on the SDL texture between draws, so both are set each time,
  // even for a white tint.
  SDL_SetTextureColorMod(texture.Sdl(), tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(texture.Sdl(), tint.a);
  const SDL_FRect dst = destination.ToSdl();
  // SDL takes the source rectangle in whole texels while the destination keeps its fractions.
  const SDL_Rect src = SourceOf(texture, options).ToSdlRounded();
  // SDL wants the rotation centre in pixels from the destination's top left corner, so the
  // fractional pivot is scaled by the size.
  const SDL_FPoint centre{destination.w * options.pivot.x, destination.h * options.pivot.y};
  const int flip = (options.flipX ? SDL_FLIP_HORIZONTAL : 0) | (options.flipY ? SDL_FLIP_VERTICAL : 0);
  SDL_RenderCopyExF(backend_->Sdl(), texture.Sdl(), &src, &dst, options.rotationDegrees, &centre,
                    static_cast<SDL_RendererFlip>(flip));
  ++drawCalls_;
}

// Straight fills shrink source and destination together and go through DrawImage; a radial fill
// becomes a triangle fan around the centre of the image. The amount is clamped to 0..1, where 0
// draws nothing and 1 draws the whole image.
void Renderer::DrawImageFilled(const Texture& texture, const RectF& destination, const ImageFill& fill,
                               const ImageDraw& options) {
  const float amount = std::clamp(fill.amount, 0.0F, 1.0F);
  if (amount <= 0.0F) return;
  if (amount >= 1.0F) {
    ImageDraw whole = options;
    // Rotation is dropped here as in the partial fills, so the image does not jump to an angle on
    // reaching full.
    whole.rotationDegrees = 0.0F;
    DrawImage(texture, destination, whole);
    return;
  }
  const RectF source = SourceOf(texture, options);
  if (fill.method != FillMethod::Radial360) {
    RectF dst = destination;
    RectF src = source;
    const bool horizontal = fill.method == FillMethod::Horizontal;
    // The kept part sits at the origin's side of the destination; a flip mirrors which source texels land there.
    const bool fromFar = horizontal ? fill.origin == 1 : fill.origin == 0;
    const bool mirrored = horizontal ? options.flipX : options.flipY;
    if (horizontal) {
      dst.w = destination.w * amount;
      src.w = source.w * amount;
      // With a width of 100, amount 0.25 and origin 1, the kept strip is 25 wide and moves right
      // by 75. Unflipped, the source also skips its first 75 percent; with flipX it stays at the
      // start, since mirroring puts those texels on the right.
      if (fromFar) dst.x += destination.w - dst.w;
      if (fromFar != mirrored) src.x += source.w - src.w;
    } else {
      dst.h = destination.h * amount;
      src.h = source.h * amount;
      if (fromFar) dst.y += destination.h - dst.h;
      if (fromFar != mirrored) src.y += source.h - src.h;
    }
    ImageDraw part = options;
    part.source = src;
    part.rotationDegrees = 0.0F;
    DrawImage(texture, dst, part);
    return;
  }
  if (Skip() || texture.Sdl() == nullptr || destination.Empty()) return;
  // Indexed by the radial origin: bottom, right, top, left, as counter-clockwise angles with y up.
  // The clamp below keeps an out-of-range origin inside the table.
  static constexpr std::array<float, 4> kOriginDegrees{-90.0F, 0.0F, 90.0F, 180.0F};
  const float start = kOriginDegrees[static_cast<std::size_t>(std::clamp(fill.origin, 0, 3))];
  const float sweep = amount * kDegreesPerTurn;
  const float direction = fill.clockwise ? -1.0F : 1.0F;
  // The filled outline bends only at the square's corners, so the sweep's ends plus the corners
  // inside it describe it exactly.
  std::vector<float> offsets{0.0F, sweep};
  for (const float corner : {45.0F, 135.0F, 225.0F, 315.0F}) {
    // Measures how far the corner lies from the start along the fill direction. fmod keeps the
    // sign of its dividend, and the difference can reach -405 (corner 315, origin at the bottom,
    // clockwise), so two turns are added to make it positive. For a clockwise quarter from the
    // top, start is 90 and sweep 90: the 45 degree corner gets offset 45 and is kept, while the
    // others get 315, 225 and 135 and are left out.
    const float offset = std::fmod((corner - start) * direction + 2.0F * kDegreesPerTurn, kDegreesPerTurn);
    if (offset > 0.0F && offset < sweep) offsets.push_back(offset);
  }
  // The fan joins neighbouring points, so they must follow the sweep; the end of the sweep was
  // added before the corners.
  std::sort(offsets.begin(), offsets.end());
  const SDL_Color tint = options.tint.ToSdl();
  const float texW = static_cast<float>(texture.Width());
  const float texH = static_cast<float>(texture.Height());
  // Maps the y-up square to the y-down destination, so (1, 1) lands on the top right corner. Flips
  // change only the texture coordinates, leaving the filled outline where it is. Dividing by the
  // texture size gives the 0..1 coordinates SDL_RenderGeometry expects.
  const auto vertexAt = [&](Vector2 square) {
    const float u = (square.x + 1.0F) * 0.5F;
    const float down = (1.0F - square.y) * 0.5F;
    const float su = options.flipX ? 1.0F - u : u;
    const float sv = options.flipY ? 1.0F - down : down;
    return MakeVertex({destination.x + u * destination.w, destination.y + down * destination.h}, tint,
                      {(source.x + su * source.w) / texW, (source.y + sv * source.h) / texH});
  };
  scratchVertices_.clear();
  scratchIndices_.clear();
  scratchVertices_.push_back(vertexAt({0.0F, 0.0F}));
  for (const float offset : offsets) scratchVertices_.push_back(vertexAt(SquareEdge(start + direction * offset)));
  // Vertex 0 is the centre, and each pair of neighbouring edge points closes one triangle; offsets
  // 0, 45 and 90 give two.
  for (int i = 1; i + 1 < static_cast<int>(scratchVertices_.size()); ++i) {
    scratchIndices_.insert(scratchIndices_.end(), {0, i, i + 1});
  }
  Triangles(scratchVertices_, scratchIndices_, texture.Sdl());
}

void Renderer::FillRect(const RectF& rect, const Color& color) {
  if (Skip() || rect.Empty()) return;
  const SDL_Color c = color.ToSdl();
  if (c.a == 0) return;
  SDL_SetRenderDrawColor(backend_->Sdl(), c.r, c.g, c.b, c.a);
  const SDL_FRect r = rect.ToSdl();
  SDL_RenderFillRectF(backend_->Sdl(), &r);
  ++drawCalls_;
}

// The side bars run between the top and bottom bars, so no pixel is covered twice and a
// translucent colour stays even at the corners. Thickness is capped at half the shorter side: 8 px
// on a 10 by 6 rectangle becomes 3, and the two horizontal bars fill it.
void Renderer::DrawRect(const RectF& rect, const Color& color, float thicknessPx) {
  const float t = std::min({thicknessPx, rect.w * 0.5F, rect.h * 0.5F});
  FillRect({rect.x, rect.y, rect.w, t}, color);
  FillRect({rect.x, rect.y + rect.h - t, rect.w, t}, color);
  FillRect({rect.x, rect.y + t, t, rect.h - 2.0F * t}, color);
  FillRect({rect.x + rect.w - t, rect.y + t, t, rect.h - 2.0F * t}, color);
}

// Appends one quad to the scratch mesh without clearing it, so the caller must clear before the
// first segment. From (0, 0) to (10, 0) at thickness 4 the normal is (0, 2) and the quad spans y
// -2 to 2. Widths under one pixel are drawn as one.
void Renderer::ThickSegment(Vector2 from, Vector2 to, const SDL_Color& color, float thicknessPx) {
  const Vector2 along = to - from;
  const float length = along.Length();
  // A zero length has no direction and would divide by zero below.
  if (length <= 0.0F) return;
  const float half = std::max(thicknessPx, 1.0F) * 0.5F;
  const Vector2 normal{-along.y / length * half, along.x / length * half};
  const int base = static_cast<int>(scratchVertices_.size());
  scratchVertices_.insert(scratchVertices_.end(), {MakeVertex(from + normal, color), MakeVertex(to + normal, color),
                                                   MakeVertex(to - normal, color), MakeVertex(from - normal, color)});
  scratchIndices_.insert(scratchIndices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void Renderer::DrawLine(Vector2 from, Vector2 to, const Color& color, float thicknessPx) {
  const std::array<Vector2, 2> points{from, to};
  DrawPolyline(points, false, color, thicknessPx);
}

void Renderer::DrawPolyline(std::span<const Vector2> points, bool closed, const Color& color, float thicknessPx) {
  if (Skip() || points.size() < 2) return;
  const SDL_Color c = color.ToSdl();
  scratchVertices_.clear();
  scratchIndices_.clear();
  for (std::size_t i = 0; i + 1 < points.size(); ++i) ThickSegment(points[i], points[i + 1], c, thicknessPx);
  // With only two points the closing segment would cover the first one again and blend twice.
  if (closed && points.size() > 2) ThickSegment(points.back(), points.front(), c, thicknessPx);
  Triangles(scratchVertices_, scratchIndices_, nullptr);
}

void Renderer::FillPolygon(std::span<const Vector2> points, const Color& color) {
  if (Skip() || points.size() < 3) return;
  const SDL_Color c = color.ToSdl();
  scratchIndices_ = TriangulatePolygon(points);
  scratchVertices_.clear();
  for (const Vector2 p : points) scratchVertices_.push_back(MakeVertex(p, c));
  Triangles(scratchVertices_, scratchIndices_, nullptr);
}

// A chord spanning 2a strays r(1 - cos a) from the arc; setting that to 0.25 and solving for a
// gives pi / a segments. A radius of 100 needs 45. For tiny radii the max keeps acos within its
// domain, and the clamp limits the count to 8..128.
void Renderer::FillCircle(Vector2 centre, float radiusPx, const Color& color) {
  if (Skip() || radiusPx <= 0.0F) return;
  // Enough segments that the outline's error stays under a quarter pixel.
  const int segments = std::clamp(
      static_cast<int>(std::ceil(std::numbers::pi_v<float> / std::acos(std::max(0.0F, 1.0F - 0.25F / radiusPx)))), 8,
      128);
  const SDL_Color c = color.ToSdl();
  scratchVertices_.clear();
  scratchIndices_.clear();
  scratchVertices_.push_back(MakeVertex(centre, c));
  for (int i = 0; i < segments; ++i) {
    const float angle = 2.0F * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
    scratchVertices_.push_back(
        MakeVertex({centre.x + radiusPx * std::cos(angle), centre.y + radiusPx * std::sin(angle)}, c));
    // The modulo joins the last rim point back to vertex 1.
    scratchIndices_.insert(scratchIndices_.end(), {0, 1 + i, 1 + (i + 1) % segments});
  }
  Triangles(scratchVertices_, scratchIndices_, nullptr);
}

void Renderer::DrawGeometry(std::span<const Vertex> vertices, std::span<const int> indices, const Texture* texture) {
  if (Skip()) return;
  Triangles(vertices, indices, texture != nullptr ? texture->Sdl() : nullptr);
}

void Renderer::Triangles(std::span<const Vertex> vertices, std::span<const int> indices, SDL_Texture* texture) {
  if (vertices.empty() || Skip()) return;
  if (texture != nullptr) {
    // Vertices carry their own tint, so whatever modulation DrawImage left on the texture is reset
    // to neutral.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
  }
  // Null indices make SDL read the vertices in order, three per triangle.
  SDL_RenderGeometry(backend_->Sdl(), texture, vertices.data(), static_cast<int>(vertices.size()),
                     indices.empty() ? nullptr : indices.data(), static_cast<int>(indices.size()));
  ++drawCalls_;
}

// The box is returned even when DrawImage draws nothing. Text of 200 by 40 with pivot (0.5, 0.5)
// at (100, 50) gets its top left at (0, 30). If no texture is available the box has zero size.
RectF Renderer::DrawText(std::string_view text, const TextStyle& style, Vector2 at, const Color& color, Vector2 pivot,
                         float scale) {
  const Texture* texture = texts_->Get(text, style);
  if (texture == nullptr) return {at.x, at.y, 0.0F, 0.0F};
  const float w = static_cast<float>(texture->Width()) * scale;
  const float h = static_cast<float>(texture->Height()) * scale;
  const RectF box{at.x - w * pivot.x, at.y - h * pivot.y, w, h};
  ImageDraw options;
  options.tint = color;
  DrawImage(*texture, box, options);
  return box;
}

void Renderer::PushClip(const RectF& rect) {
  // Entries are stored already intersected, so the top alone is the effective clip and a pop
  // restores the enclosing one.
  clips_.push_back(clips_.empty() ? rect : clips_.back().Intersect(rect));
  ApplyClip();
}

void Renderer::PopClip() {
  if (clips_.empty()) return;
  clips_.pop_back();
  ApplyClip();
}

std::optional<RectF> Renderer::CurrentClip() const {
  if (clips_.empty()) return std::nullopt;
  return clips_.back();
}

void Renderer::ApplyClip() {
  SDL_Renderer* sdl = backend_->Sdl();
  const std::optional<SDL_Rect> rect =
      clips_.empty() ? std::nullopt : std::optional<SDL_Rect>(clips_.back().ToSdlRounded());
  // SDL treats an empty clip rectangle as no clip at all, so an empty clip is kept here instead.
  clipEmpty_ = rect && (rect->w <= 0 || rect->h <= 0);
  if (sdl == nullptr) return;
  // A null rectangle turns SDL's clipping off; in the empty case Skip holds back the draws
  // instead.
  SDL_RenderSetClipRect(sdl, rect && !clipEmpty_ ? &*rect : nullptr);
}

}  // namespace stage
