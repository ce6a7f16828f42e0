/*
 * Recycles entity copies through two lists, with each copy's indexer storing its slot in the
 * active list. Instantiate moves a copy from waiting to active, and Destroy uses the stored slot
 * to take it out without a search. The slot and the list must change together, or returns would be
 * ignored.
 */
#include "Engine/Utils/ComponentPool.h"

#include "Engine/Entities/Entity.h"
#include "Engine/Utils/ComponentPoolIndexer.h"
#include "stage/base/Log.h"
#include "stage/core/Object.h"
#include "stage/core/Templates.h"

namespace Engine::Utils {
namespace {

ComponentPoolIndexer& IndexerOf(Entities::Entity& entity) {
  auto* indexer = entity.GetObject().GetComponent<ComponentPoolIndexer>();
  return indexer != nullptr ? *indexer : entity.GetObject().AddComponent<ComponentPoolIndexer>();
}

}  // namespace

std::unique_ptr<ComponentPool> ComponentPool::FromPath(std::string_view path) {
  const stage::Object* prototype = stage::Templates::Load(path);
  if (prototype == nullptr) return nullptr;
  const auto* prefab = prototype->GetComponent<Entities::Entity>();
  if (prefab == nullptr) {
    stage::Log::Error("[ComponentPool] template " + std::string(path) + " has no entity");
    return nullptr;
  }
  return std::make_unique<ComponentPool>(*prefab);
}

stage::Handle<Entities::Entity> ComponentPool::Clone() const {
  Entities::Entity& copy = stage::Object::Instantiate(*prefab_);
  copy.GetObject().AddComponent<ComponentPoolIndexer>();
  copy.GetObject().SetActive(false);
  return &copy;
}

Entities::Entity& ComponentPool::Instantiate() {
  stage::Handle<Entities::Entity> taken;
  // A waiting copy destroyed from outside leaves an empty handle; the loop discards those and
  // clones once the list runs out.
  while (!taken) {
    if (inactive_.empty()) inactive_.push_back(Clone());
    taken = inactive_.back();
    inactive_.pop_back();
  }
  Entities::Entity& instance = *taken;
  // The index is the size before the push, which is the slot the copy is about to take.
  IndexerOf(instance).SetIndex(static_cast<int>(active_.size()));
  active_.push_back(taken);
  instance.GetObject().SetActive(true);
  return instance;
}

void ComponentPool::Destroy(Entities::Entity& instance) {
  ComponentPoolIndexer& indexer = IndexerOf(instance);
  const int position = indexer.Index();
  // Already waiting (or another pool's): giving it back twice must not move another copy.
  if (position < 0) return;
  const auto slot = static_cast<std::size_t>(position);
  // The slot number alone proves nothing, since it may come from another pool; the handle there
  // must point to this very instance.
  if (slot >= active_.size() || active_[slot].Get() != &instance) return;
  inactive_.push_back(&instance);
  indexer.SetIndex(-1);
  // The last active copy fills the gap, so removal takes constant time but does not keep order:
  // returning A from [A, B, C] leaves [C, B], with C's index now 0. When the instance is itself
  // last, the move is skipped, which also keeps its index at -1.
  if (slot + 1 != active_.size()) {
    active_[slot] = active_.back();
    if (Entities::Entity* moved = active_[slot].Get()) IndexerOf(*moved).SetIndex(position);
  }
  active_.pop_back();
  // Deactivated, with everything kept for this use (tweens, delayed calls, body motion, tree
  // runs, animation tracks) ended, so the next use starts clean.
  instance.GetObject().EndUse();
}

void ComponentPool::Reserve(std::size_t capacity) {
  while (Capacity() < capacity) inactive_.push_back(Clone());
}

}  // namespace Engine::Utils
