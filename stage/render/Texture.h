// An owned GPU (or software) texture with its pixel size. Under the null backend a texture has a
// size but no SDL texture, so layout code behaves the same without drawing anything.
#pragma once

#include <memory>

struct SDL_Texture;

namespace stage {

class Texture final {
 public:
  Texture() = default;
  Texture(SDL_Texture* texture, int width, int height);

  [[nodiscard]] SDL_Texture* Sdl() const { return texture_.get(); }
  [[nodiscard]] int Width() const { return width_; }
  [[nodiscard]] int Height() const { return height_; }
  [[nodiscard]] bool HasSize() const { return width_ > 0 && height_ > 0; }

 private:
  struct Deleter {
    void operator()(SDL_Texture* texture) const;
  };
  std::unique_ptr<SDL_Texture, Deleter> texture_;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace stage
