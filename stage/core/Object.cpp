/*
 * Builds, copies, activates and retires the nodes of a scene tree. New roots and copies start
 * detached, with no scene and no hooks run; Place and PlaceInScene link them in, set the scene on
 * the whole subtree and call GoLive if the destination is live. After that, live_, destroying_ and
 * the effective active state decide whether components are awakened or made dormant. Destroy only
 * flags and queues the object, while MarkDestroying and KillAll serve the later stages of
 * teardown.
 */
#include "stage/core/Object.h"

#include <stdexcept>

#include "stage/base/Log.h"
#include "stage/core/Engine.h"
#include "stage/core/Handle.h"
#include "stage/core/Scene.h"
#include "stage/core/SceneManager.h"

namespace stage {

Object::Object(Key /*key*/, std::string name) : name_(std::move(name)), transform_(*this) {}

Object::~Object() = default;

std::unique_ptr<Object> Object::MakeDetached(std::string name) {
  return std::make_unique<Object>(Key{}, std::move(name));
}

Object& Object::Create(std::string name, Object* parent) {
  if (parent != nullptr) return parent->AddChild(std::move(name));
  return PlaceInScene(MakeDetached(std::move(name)), SceneManager::Main().ActiveScene());
}

// The child takes over the parent's scene and live flag directly. GoLive is not needed because it
// has no components yet; Attach awakens those added later.
Object& Object::AddChild(std::string name) {
  auto child = MakeDetached(std::move(name));
  child->scene_ = scene_;
  child->live_ = live_;
  return transform_.AdoptChild(std::move(child), transform_.ChildCount());
}

Object& Object::Instantiate(const Object& original, Object* parent) {
  return Place(CopyTree(original, nullptr, nullptr), parent);
}

Component& Object::InstantiateComponent(const Component& component, Object* parent) {
  Component* copy = nullptr;
  auto tree = CopyTree(component.GetObject(), &component, &copy);
  // Thrown before Place, so the detached copy is simply freed and nothing has entered a scene.
  if (copy == nullptr) throw std::logic_error("Instantiate: the requested component cannot be copied");
  Place(std::move(tree), parent);
  return *copy;
}

std::unique_ptr<Object> Object::CopyTree(const Object& original, const Component* wanted, Component** wantedCopy) {
  detail::CloneSession session;
  auto copy = CopyNode(original, session, wanted, wantedCopy);
  // Runs only once the whole tree exists: a handle in the first node may point at a component of
  // the last one, which has no copy to map to until then.
  session.Finish();
  return copy;
}

std::unique_ptr<Object> Object::CopyNode(const Object& original, detail::CloneSession& session, const Component* wanted,
                                         Component** wantedCopy) {
  auto copy = MakeDetached(original.name_);
  copy->activeSelf_ = original.activeSelf_;
  copy->transform_.localPosition_ = original.transform_.localPosition_;
  copy->transform_.localEulerDegrees_ = original.transform_.localEulerDegrees_;
  copy->transform_.localScale_ = original.transform_.localScale_;
  session.Map(&original, copy.get(), copy->Life());
  for (const auto& component : original.components_) {
    auto componentCopy = component->CloneComponent();
    // A component that yields no copy is left out and never mapped, so copied handles to it keep
    // pointing at the original.
    if (componentCopy == nullptr) continue;
    session.Map(component.get(), componentCopy.get(), componentCopy->Life());
    if (component.get() == wanted) *wantedCopy = componentCopy.get();
    // Set here rather than through Attach, which could run hooks; those wait for GoLive, after the
    // handles have been re-pointed.
    componentCopy->object_ = copy.get();
    copy->components_.push_back(std::move(componentCopy));
  }
  for (const auto& child : original.transform_.children_) {
    copy->transform_.AdoptChild(CopyNode(*child, session, wanted, wantedCopy), copy->transform_.ChildCount());
  }
  return copy;
}

// Hooks come last, so they already see the new parent and scene. Under a parent that is not live
// the tree stays dormant.
Object& Object::Place(std::unique_ptr<Object> root, Object* parent) {
  if (parent == nullptr) return PlaceInScene(std::move(root), SceneManager::Main().ActiveScene());
  Object& placed = parent->transform_.AdoptChild(std::move(root), parent->transform_.ChildCount());
  placed.SetScene(parent->scene_);
  if (parent->live_) placed.GoLive();
  return placed;
}

Object& Object::PlaceInScene(std::unique_ptr<Object> root, Scene& scene) {
  Object& placed = scene.AdoptRoot(std::move(root), scene.RootCount());
  placed.SetScene(&scene);
  if (scene.IsLive()) placed.GoLive();
  return placed;
}

Object* Object::Find(std::string_view name) {
  for (Object* object : SceneManager::Main().AllObjects(false)) {
    if (object->name_ == name) return object;
  }
  return nullptr;
}

bool Object::ActiveInHierarchy() const {
  for (const Object* object = this; object != nullptr; object = object->Parent()) {
    if (!object->activeSelf_) return false;
  }
  return true;
}

void Object::SetActive(bool active) {
  if (activeSelf_ == active) return;
  const bool wasActive = ActiveInHierarchy();
  activeSelf_ = active;
  // Compared before and after because the flag alone does not decide: under an inactive parent,
  // setting a child active changes its flag, but both results are false and no hook runs.
  const bool isActive = ActiveInHierarchy();
  if (live_ && wasActive != isActive) PropagateActivation(isActive);
}

Object* Object::Parent() const {
  Transform* parent = transform_.Parent();
  return parent != nullptr ? &parent->GetObject() : nullptr;
}

void Object::Destroy() {
  if (destroyRequested_) return;
  // The root is asked because a template's nodes have no scene; such an object is refused and
  // stays unflagged.
  if (transform_.Root().GetObject().scene_ == nullptr) {
    Log::Error("Destroy: '" + name_ + "' belongs to a template, not to a scene");
    return;
  }
  destroyRequested_ = true;
  ++outgoingEpoch_;
  if (Engine::Exists()) Engine::Current().QueueDestroy(*this);
}

bool Object::DestroyRequested() const {
  for (const Object* object = this; object != nullptr; object = object->Parent()) {
    if (object->destroyRequested_) return true;
  }
  return false;
}

// Moves the whole tree, even when called on a child. The live flags stay as they are, so no hooks
// run for the move.
void Object::DontDestroyOnLoad() {
  Object& root = transform_.Root().GetObject();
  Scene& kept = SceneManager::Main().KeptScene();
  if (root.scene_ == &kept) return;
  if (root.scene_ == nullptr) {
    Log::Error("DontDestroyOnLoad: '" + root.name_ + "' is not in a scene");
    return;
  }
  kept.AdoptRoot(root.scene_->TakeRoot(root), kept.RootCount());
  root.SetScene(&kept);
}

std::vector<Object*> Object::Subtree(bool includeInactive) const {
  std::vector<Object*> objects;
  if (includeInactive || ActiveInHierarchy()) CollectBranch(objects, !includeInactive);
  return objects;
}

// Adds this object without checking its own flag; callers that care test it first, as Subtree
// does.
void Object::CollectBranch(std::vector<Object*>& out, bool skipInactiveChildren) const {
  out.push_back(const_cast<Object*>(this));
  for (std::size_t i = 0; i < transform_.children_.size(); ++i) {
    const Object& child = *transform_.children_[i];
    if (skipInactiveChildren && !child.activeSelf_) continue;
    child.CollectBranch(out, skipInactiveChildren);
  }
}

void Object::Attach(std::unique_ptr<Component> component) {
  Component& attached = *component;
  attached.object_ = this;
  components_.push_back(std::move(component));
  // Remembered lookups include misses, which the new component may now answer. Both caches are
  // reset before Awaken, so its hooks find the component.
  lookups_.clear();
  hooklessPhases_ = 0;
  if (live_ && !destroying_ && ActiveInHierarchy()) attached.Awaken();
}

void Object::SetScene(Scene* scene) {
  for (Object* object : Subtree(true)) object->scene_ = scene;
}

void Object::GoLive() {
  const std::vector<Object*> objects = Subtree(true);
  // The whole subtree is marked before any hook runs, so a hook that activates another node or
  // adds a component to it gets the usual hooks there.
  for (Object* object : objects) object->live_ = true;
  for (Object* object : objects) {
    // Checked again for each object, since a hook run earlier in this loop may have deactivated
    // it.
    if (object->destroying_ || !object->ActiveInHierarchy()) continue;
    for (std::size_t i = 0; i < object->components_.size(); ++i) object->components_[i]->Awaken();
  }
}

void Object::PropagateActivation(bool active) {
  // The branch whose effective state just changed: children inactive by themselves are untouched.
  std::vector<Object*> objects;
  // Subtree(false) would not do: on deactivation this object's flag is already off, and it would
  // return an empty list.
  CollectBranch(objects, true);
  for (Object* object : objects) {
    // Skips objects whose state an earlier hook has flipped back; the nested SetActive has already
    // dealt with them.
    if (object->destroying_ || object->ActiveInHierarchy() != active) continue;
    for (std::size_t i = 0; i < object->components_.size(); ++i) {
      Component& component = *object->components_[i];
      if (active) {
        component.Awaken();
      } else {
        component.GoDormant();
      }
    }
  }
}

void Object::MarkDestroying() {
  for (Object* object : Subtree(true)) object->destroying_ = true;
}

// Ends the lifetimes while the objects still exist in memory, so handles read empty before
// anything is freed.
void Object::KillAll() {
  for (Object* object : Subtree(true)) {
    for (const auto& component : object->components_) component->Kill();
    object->life_.Kill();
    object->useLife_.Kill();
  }
}

void Object::EndUse() {
  // Deactivation comes first, so disable hooks run while the current use is still alive.
  SetActive(false);
  for (Object* object : Subtree(true)) {
    // Only the use life ends here; life_ is untouched, so ordinary handles to the pooled object
    // stay valid.
    object->useLife_.Renew();
    // By index: a hook may add components.
    for (std::size_t i = 0; i < object->components_.size(); ++i) object->components_[i]->OnEndUse();
  }
}

}  // namespace stage
