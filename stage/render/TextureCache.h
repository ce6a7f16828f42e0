// Textures by resource path ("Textures/Dialog/NewMusic1"), loaded once through SDL2_image, plus
// textures generated in code and registered under a path (placeholders, tests). Entries are never
// removed, so a pointer from Get stays valid as long as the cache.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "stage/render/RenderTypes.h"
#include "stage/render/Texture.h"

namespace stage {

class Renderer;

class TextureCache final {
 public:
  // Maps a resource path to a file; nullopt when there is none.
  using Resolver = std::function<std::optional<std::filesystem::path>(const std::string& resourcePath)>;
  using PixelFunction = std::function<Color(int x, int y)>;

  // Resolves through Resources (".png" appended when needed) until told otherwise.
  explicit TextureCache(Renderer& renderer);

  void SetResolver(Resolver resolver) { resolver_ = std::move(resolver); }
  // Null when the path names no loadable image; that is logged once per path, never a crash.
  [[nodiscard]] const Texture* Get(const std::string& resourcePath);
  // Makes a texture from a pixel function and registers it under `resourcePath`, replacing any.
  // Pointers handed out earlier stay valid and then show the new pixels.
  const Texture& Generate(const std::string& resourcePath, int widthPx, int heightPx, const PixelFunction& pixel);

 private:
  Renderer& renderer_;
  Resolver resolver_;
  std::map<std::string, Texture, std::less<>> textures_;
  std::set<std::string, std::less<>> missing_;
};

}  // namespace stage
