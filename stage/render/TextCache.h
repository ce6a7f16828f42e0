// Rendered text blocks kept as textures, so a label that does not change costs one copy per frame.
// Text is rendered white and tinted when drawn: colour and alpha fades reuse the same texture.
#pragma once

#include <list>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "stage/render/FontLibrary.h"
#include "stage/render/Texture.h"

namespace stage {

class Renderer;

class TextCache final {
 public:
  static constexpr std::size_t kDefaultCapacity = 512;

  TextCache(Renderer& renderer, FontLibrary& fonts, std::size_t capacity = kDefaultCapacity);

  // Null for empty text or when no font is available. The pointer is valid until the next Get.
  [[nodiscard]] const Texture* Get(std::string_view text, const TextStyle& style);
  [[nodiscard]] std::size_t Size() const { return entries_.size(); }
  // Texture creations since start: tests read it to prove that repeated draws hit the cache.
  [[nodiscard]] std::size_t Renders() const { return renders_; }
  void Clear();

 private:
  using Key = std::tuple<std::string, int, int, std::string>;
  struct Entry {
    Key key;
    Texture texture;
  };

  Renderer& renderer_;
  FontLibrary& fonts_;
  std::size_t capacity_;
  std::size_t renders_ = 0;
  // Most recently used first; the map points into the list.
  std::list<Entry> entries_;
  std::map<Key, std::list<Entry>::iterator> index_;
};

}  // namespace stage
