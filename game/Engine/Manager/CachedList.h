// A typed view of one of the world's cached lists: the world's own live list (never a copy), or
// an empty one. Entities come and go while a step runs, so walk it by index and re-read Size.
#pragma once

#include <cstddef>
#include <vector>

namespace Engine::Manager {

template <typename T, typename Stored>
class CachedList final {
 public:
  CachedList() = default;
  explicit CachedList(const std::vector<Stored*>* live) : live_(live) {}
  // A list of its own (the world without its cache).
  explicit CachedList(std::vector<Stored*> owned) : owned_(std::move(owned)), live_(&owned_) {}
  CachedList(const CachedList& other) : owned_(other.owned_), live_(other.live_ == &other.owned_ ? &owned_ : other.live_) {}
  CachedList& operator=(const CachedList&) = delete;

  [[nodiscard]] std::size_t Size() const { return live_ != nullptr ? live_->size() : 0; }
  [[nodiscard]] bool Empty() const { return Size() == 0; }
  // Every entry of the list stored under T's name is a T.
  [[nodiscard]] T* operator[](std::size_t index) const { return static_cast<T*>((*live_)[index]); }

  class Iterator {
   public:
    Iterator(const CachedList* list, std::size_t index) : list_(list), index_(index) {}
    T* operator*() const { return (*list_)[index_]; }
    Iterator& operator++() {
      ++index_;
      return *this;
    }
    friend bool operator==(const Iterator& a, const Iterator& b) { return a.index_ == b.index_; }

   private:
    const CachedList* list_;
    std::size_t index_;
  };
  [[nodiscard]] Iterator begin() const { return {this, 0}; }
  [[nodiscard]] Iterator end() const { return {this, Size()}; }

 private:
  std::vector<Stored*> owned_;
  const std::vector<Stored*>* live_ = nullptr;
};

}  // namespace Engine::Manager
