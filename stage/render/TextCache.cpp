/*
 * Keeps rendered text in a list ordered by last use, with a map from text and style to the list
 * nodes. A hit moves its node to the front; a miss renders or measures the text, then drops the
 * rearmost entry when over capacity.
 */
#include "stage/render/TextCache.h"

#include <SDL2/SDL_surface.h>

#include <algorithm>

#include "stage/render/Renderer.h"

namespace stage {

// At least one entry is kept, so the one just added is never the one evicted.
TextCache::TextCache(Renderer& renderer, FontLibrary& fonts, std::size_t capacity)
    : renderer_(renderer), fonts_(fonts), capacity_(std::max<std::size_t>(1, capacity)) {}

const Texture* TextCache::Get(std::string_view text, const TextStyle& style) {
  if (text.empty()) return nullptr;
  Key key{style.font, style.pixelSize, static_cast<int>(style.align), std::string(text)};
  if (const auto found = index_.find(key); found != index_.end()) {
    entries_.splice(entries_.begin(), entries_, found->second);
    return &found->second->texture;
  }
  Texture texture;
  if (renderer_.DrawsPixels()) {
    const SurfacePtr surface = fonts_.RenderWhite(text, style);
    // A failure is not stored, so the next Get tries again.
    if (!surface) return nullptr;
    texture = renderer_.CreateTexture(*surface);
  } else {
    // Nothing will be drawn: the size is all layout needs, and measuring skips the rasterising.
    const TextMetrics metrics = fonts_.Measure(text, style);
    if (metrics.widthPx <= 0.0F) return nullptr;
    texture = Texture(nullptr, static_cast<int>(metrics.widthPx), static_cast<int>(metrics.heightPx));
  }
  ++renders_;
  entries_.push_front(Entry{key, std::move(texture)});
  index_.emplace(std::move(key), entries_.begin());
  if (entries_.size() > capacity_) {
    // The map entry goes first, because its key is read from the list node.
    index_.erase(entries_.back().key);
    entries_.pop_back();
  }
  return &entries_.front().texture;
}

void TextCache::Clear() {
  index_.clear();
  entries_.clear();
}

}  // namespace stage
