/*
 * Turns image files or pixel functions into textures kept in a map by path. Get answers from the
 * map first, then from the set of failed paths, and touches the disk just for a path in neither.
 * Generate writes to the same map, so a generated texture is found before any file of that path.
 */
#include "stage/render/TextureCache.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "stage/base/Log.h"
#include "stage/render/FontLibrary.h"
#include "stage/render/Renderer.h"
#include "stage/res/Resources.h"

namespace stage {

TextureCache::TextureCache(Renderer& renderer)
    : renderer_(renderer), resolver_([](const std::string& resourcePath) -> std::optional<std::filesystem::path> {
        auto file = Resources::Resolve(resourcePath, {".png"});
        if (!file) return std::nullopt;
        return std::move(file).Value();
      }) {}

const Texture* TextureCache::Get(const std::string& resourcePath) {
  if (const auto found = textures_.find(resourcePath); found != textures_.end()) return &found->second;
  if (missing_.contains(resourcePath)) return nullptr;
  const std::optional<std::filesystem::path> file = resolver_ ? resolver_(resourcePath) : std::nullopt;
  const SurfacePtr surface(file ? IMG_Load(file->c_str()) : nullptr);
  if (!surface) {
    Log::Warning("Could not load texture " + resourcePath + (file ? std::string(": ") + IMG_GetError() : ""));
    missing_.insert(resourcePath);
    return nullptr;
  }
  return &textures_.insert_or_assign(resourcePath, renderer_.CreateTexture(*surface)).first->second;
}

const Texture& TextureCache::Generate(const std::string& resourcePath, int widthPx, int heightPx,
                                      const PixelFunction& pixel) {
  const SurfacePtr surface(
      SDL_CreateRGBSurfaceWithFormat(0, std::max(1, widthPx), std::max(1, heightPx), 32, SDL_PIXELFORMAT_ABGR8888));
  if (surface) {
    for (int y = 0; y < surface->h; ++y) {
      // Rows are stepped by pitch in bytes, since SDL may pad them beyond four bytes per pixel.
      auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
      for (int x = 0; x < surface->w; ++x) {
        const SDL_Color c = pixel(x, y).ToSdl();
        // ABGR8888 keeps red in the lowest byte: r 255, g 128, b 0, a 255 packs to 0xFF0080FF.
        row[x] = static_cast<Uint32>(c.r) | (static_cast<Uint32>(c.g) << 8) | (static_cast<Uint32>(c.b) << 16) |
                 (static_cast<Uint32>(c.a) << 24);
      }
    }
  }
  // An earlier failed Get may have marked the path as missing.
  missing_.erase(resourcePath);
  Texture texture = surface ? renderer_.CreateTexture(*surface) : Texture();
  // Assigning into an existing map node keeps its address, which is what keeps earlier pointers
  // valid.
  return textures_.insert_or_assign(resourcePath, std::move(texture)).first->second;
}

}  // namespace stage
