/*
 * Keeps a scene's root objects in an ordered list that owns them. Ownership goes in and out as
 * unique pointers, and taking an object that isn't a root yields null. Moving a root takes it out
 * and adopts it again.
 */
#include "stage/core/Scene.h"

#include <algorithm>

#include "stage/core/Object.h"

namespace stage {

Scene::Scene(std::string name) : name_(std::move(name)) {}

Scene::~Scene() = default;

Object& Scene::CreateObject(std::string name) {
  return Object::PlaceInScene(Object::MakeDetached(std::move(name)), *this);
}

Object& Scene::AdoptRoot(std::unique_ptr<Object> root, std::size_t index) {
  // An index past the end appends.
  const auto position = roots_.begin() + static_cast<std::ptrdiff_t>(std::min(index, roots_.size()));
  return **roots_.insert(position, std::move(root));
}

std::unique_ptr<Object> Scene::TakeRoot(const Object& root) {
  const std::size_t index = IndexOf(root);
  if (index == roots_.size()) return nullptr;
  std::unique_ptr<Object> taken = std::move(roots_[index]);
  roots_.erase(roots_.begin() + static_cast<std::ptrdiff_t>(index));
  return taken;
}

std::size_t Scene::IndexOf(const Object& root) const {
  const auto found =
      std::find_if(roots_.begin(), roots_.end(), [&root](const auto& owned) { return owned.get() == &root; });
  return static_cast<std::size_t>(found - roots_.begin());
}

// The index counts places after removal: with roots A, B, C, moving A to 1 gives B, A, C.
void Scene::MoveRoot(const Object& root, std::size_t index) {
  auto taken = TakeRoot(root);
  if (taken != nullptr) AdoptRoot(std::move(taken), index);
}

}  // namespace stage
