/*
 * Lends hidden text copies to callers and takes them back, using a copy's active flag as the only
 * mark of whether it is free. A static handle names the current pool, and creating a new pool
 * replaces the old one.
 */
#include "Engine/UI/DamageTextPool.h"

#include "stage/core/Object.h"
#include "stage/core/Transform.h"

namespace Engine::UI {

namespace {

stage::Handle<DamageTextPool>& Current() {
  static stage::Handle<DamageTextPool> current;
  return current;
}

}  // namespace

DamageTextPool* DamageTextPool::Instance() { return Current().Get(); }

void DamageTextPool::OnCreate() {
  if (DamageTextPool* previous = Instance(); previous != nullptr && previous != this) previous->GetObject().Destroy();
  Current() = this;
}

void DamageTextPool::OnStart() {
  if (!populateOnStart_ || prefab_ == nullptr) return;
  for (int i = 0; i < amount_; ++i) MakeCopy();
}

void DamageTextPool::OnDestroy() {
  // A replaced pool may be destroyed after its successor has registered, so only the current one
  // clears the handle.
  if (Instance() == this) Current().Reset();
}

stage::TextMesh* DamageTextPool::MakeCopy() {
  if (prefab_ == nullptr) return nullptr;
  stage::TextMesh& copy = stage::Object::Instantiate(*prefab_, &GetObject());
  // The copy is parented to the pool's object and hidden at once, since an active copy would count
  // as in use.
  copy.GetObject().SetActive(false);
  pool_.emplace_back(&copy);
  return &copy;
}

stage::TextMesh* DamageTextPool::Instantiate(stage::Vector3 position) {
  stage::TextMesh* text = nullptr;
  for (const auto& copy : pool_) {
    if (copy && !copy->GetObject().ActiveSelf()) {
      text = copy.Get();
      break;
    }
  }
  if (text == nullptr && growOverAmount_) text = MakeCopy();
  if (text == nullptr) return nullptr;
  text->GetTransform().SetPosition(position);
  text->GetObject().SetActive(true);
  return text;
}

void DamageTextPool::ReturnObject(stage::TextMesh& text) {
  text.GetObject().SetActive(false);
  // A caller may have faded the text, and Instantiate does not restore alpha, so it is reset here.
  text.SetAlpha(1.0F);
}

}  // namespace Engine::UI
