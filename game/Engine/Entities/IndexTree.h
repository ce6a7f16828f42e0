// Positional bookkeeping of a registered entity or cached component: slot 0 is its place in the
// world's list, further slots its places in the cached lists of its classes; -1 while not listed.
#pragma once

#include <array>
#include <cstddef>

namespace Engine::Entities {

template <std::size_t N>
struct IndexSlots {
  static constexpr std::size_t kCount = N;
  std::array<int, N> Indices{MakeUnlisted()};

  [[nodiscard]] int Item(std::size_t slot) const { return Indices.at(slot); }
  void SetItem(std::size_t slot, int value) { Indices.at(slot) = value; }

 private:
  static constexpr std::array<int, N> MakeUnlisted() {
    std::array<int, N> unlisted{};
    unlisted.fill(-1);
    return unlisted;
  }
};

// An entity's record: its place in the world, then in the lists of the (at most three) classes of
// its chain below the entity base.
using IndexTree = IndexSlots<4>;

}  // namespace Engine::Entities
