// An engine object: a named node of a scene's hierarchy with an active flag, a transform and
// components in order. Roots are owned by their scene, children by their parent's transform.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "stage/base/Liveness.h"
#include "stage/core/Component.h"
#include "stage/core/Transform.h"

namespace stage {

class Scene;
namespace detail {
class CloneSession;
}

class Object final {
  struct Key {
    explicit Key() = default;
  };

 public:
  // Use Create, AddChild or Instantiate; the key keeps construction inside the engine.
  Object(Key, std::string name);
  ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // A new empty object under parent, or a root of the active scene. Its components get their
  // hooks as they are added, unless it is part of a template or scene still being built.
  static Object& Create(std::string name, Object* parent = nullptr);
  Object& AddChild(std::string name);
  // Copies a live object or a template: subtree, components and their fields. Handles inside the
  // copy that pointed into the original subtree point at the copies; other references are kept.
  // Local position, rotation and scale are kept relative to the new parent.
  static Object& Instantiate(const Object& original, Object* parent = nullptr);
  // The same, returning the copy's counterpart of a component of the original.
  template <typename T>
  requires std::is_base_of_v<Component, T>
  static T& Instantiate(const T& component, Object* parent = nullptr) {
    return static_cast<T&>(InstantiateComponent(component, parent));
  }
  // The first active object with this name in the loaded scenes, or null.
  [[nodiscard]] static Object* Find(std::string_view name);

  [[nodiscard]] const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  [[nodiscard]] bool ActiveSelf() const { return activeSelf_; }
  [[nodiscard]] bool ActiveInHierarchy() const;
  // Enable and disable hooks run only where the effective (hierarchy) state changes.
  void SetActive(bool active);

  [[nodiscard]] Transform& GetTransform() { return transform_; }
  [[nodiscard]] const Transform& GetTransform() const { return transform_; }
  [[nodiscard]] Object* Parent() const;
  // The scene holding the object; null while it is part of a template being built.
  [[nodiscard]] Scene* GetScene() const { return scene_; }

  // Deferred to the end of the frame; idempotent. Children and components go with it.
  void Destroy();
  // True from the destroy request of the object or of an ancestor until it is gone.
  [[nodiscard]] bool DestroyRequested() const;
  // Changes whenever some object may have come to answer DestroyRequested differently (a destroy
  // request, a move to another parent): while it stands still, earlier answers hold.
  [[nodiscard]] static std::uint64_t OutgoingEpoch() { return outgoingEpoch_; }
  // Keeps the object's root across scene loads.
  void DontDestroyOnLoad();
  [[nodiscard]] Liveness Life() const { return life_.Watch(); }
  // Dies when the object is destroyed and each time it goes back to a pool (EndUse): what is kept
  // for one use of a pooled object (tweens of its transforms, delayed callbacks) holds this one.
  [[nodiscard]] Liveness UseLife() const { return useLife_.Watch(); }
  // Gives a pooled object back: the subtree is deactivated (routines and delayed calls of its
  // components stop), everything bound to the use dies, and every component's end-of-use hook
  // clears what the next use must not inherit (body motion, tree runs, animation tracks).
  void EndUse();

  template <typename T, typename... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
    static_assert(std::is_same_v<typename T::CopiedType, T>, "derive the component through ComponentOf<T>");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component));
    return added;
  }

  [[nodiscard]] std::size_t ComponentCount() const { return components_.size(); }
  [[nodiscard]] Component& ComponentAt(std::size_t index) const { return *components_.at(index); }

  // The first component, in order, whose class is T or derives from T (interfaces included).
  // Battles ask the same objects for the same kinds many times a step and a cast per component
  // is slow, so each answer (a miss too) is remembered until a component is added.
  template <typename T>
  [[nodiscard]] T* GetComponent() const {
    const void* key = &kLookupKey<T>;
    for (const Lookup& lookup : lookups_) {
      if (lookup.key == key) return static_cast<T*>(lookup.found);
    }
    T* found = nullptr;
    for (const auto& component : components_) {
      if ((found = dynamic_cast<T*>(component.get())) != nullptr) break;
    }
    lookups_.push_back({key, const_cast<void*>(static_cast<const void*>(found))});
    return found;
  }
  template <typename T>
  [[nodiscard]] std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    AppendComponents(found);
    return found;
  }
  // This object first, then its ancestors.
  template <typename T>
  [[nodiscard]] T* GetComponentInParent(bool includeInactive = false) const {
    for (const Object* object = this; object != nullptr; object = object->Parent()) {
      if (!includeInactive && !object->ActiveInHierarchy()) continue;
      if (auto* found = object->GetComponent<T>()) return found;
    }
    return nullptr;
  }
  // This object first, then its descendants depth first.
  template <typename T>
  [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const {
    for (const Object* object : Subtree(includeInactive)) {
      if (auto* found = object->GetComponent<T>()) return found;
    }
    return nullptr;
  }
  template <typename T>
  [[nodiscard]] std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    for (const Object* object : Subtree(includeInactive)) object->AppendComponents(found);
    return found;
  }

  // This object and its descendants, depth first in sibling order; inactive branches are left
  // out unless asked for.
  [[nodiscard]] std::vector<Object*> Subtree(bool includeInactive = true) const;

 private:
  friend class Transform;
  friend class Scene;
  friend class SceneManager;
  friend class Templates;
  friend class Engine;
  friend class Component;

  [[nodiscard]] static std::unique_ptr<Object> MakeDetached(std::string name);
  // wanted, when given, receives the copy of that component of the original subtree.
  [[nodiscard]] static std::unique_ptr<Object> CopyTree(const Object& original, const Component* wanted,
                                                        Component** wantedCopy);
  [[nodiscard]] static std::unique_ptr<Object> CopyNode(const Object& original, detail::CloneSession& session,
                                                        const Component* wanted, Component** wantedCopy);
  static Component& InstantiateComponent(const Component& component, Object* parent);
  // Puts a detached tree under parent (or into the active scene) and brings it to life when the
  // place is live.
  static Object& Place(std::unique_ptr<Object> root, Object* parent);
  static Object& PlaceInScene(std::unique_ptr<Object> root, Scene& scene);
  // This object and the descendants reached through children active by themselves.
  void CollectBranch(std::vector<Object*>& out, bool skipInactiveChildren) const;

  template <typename T>
  void AppendComponents(std::vector<T*>& found) const {
    for (const auto& component : components_) {
      if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
  }
  void Attach(std::unique_ptr<Component> component);
  void SetScene(Scene* scene);
  // Marks the subtree live and runs the created and enable hooks of its active part.
  void GoLive();
  void PropagateActivation(bool active);
  void MarkDestroying();
  void KillAll();

  static inline std::uint64_t outgoingEpoch_ = 0;

  std::string name_;
  bool activeSelf_ = true;
  bool live_ = false;
  bool destroyRequested_ = false;
  bool destroying_ = false;
  // Bit 1: no component has an update hook; bit 2: none has a late one. Set by the engine's
  // update walk once every component is known to have none; an added component clears both.
  std::uint8_t hooklessPhases_ = 0;
  Scene* scene_ = nullptr;
  Transform transform_;
  // One distinct address per component kind asked for.
  template <typename T>
  static constexpr char kLookupKey = 0;
  struct Lookup {
    const void* key;
    void* found;
  };
  // Declared before the components so that it outlives them.
  mutable std::vector<Lookup> lookups_;
  std::vector<std::unique_ptr<Component>> components_;
  LifeAnchor life_;
  LifeAnchor useLife_;
};

}  // namespace stage
