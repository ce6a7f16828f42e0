// The entity's contacts: the physics contacts of its object, passed on to the world's callbacks
// only while both entities are alive, as (own entity, other entity[, point]).
#pragma once

#include <functional>

#include "Engine/Components/EntityComponent.h"
#include "stage/core/Handle.h"
#include "stage/core/Vector.h"
#include "stage/physics/Collider2D.h"
#include "stage/physics/IContactReceiver.h"

namespace Engine::Components {

class CollisionDetector final : public stage::ComponentOf<CollisionDetector, EntityComponent>,
                                public stage::IContactReceiver {
 public:
  using EnterCallback = std::function<void(Entities::Entity& me, Entities::Entity& other, stage::Vector2 point)>;
  using ExitCallback = std::function<void(Entities::Entity& me, Entities::Entity& other)>;

  CollisionDetector() = default;
  // A copy finds its own collider and has no callbacks: the world wires it when it registers it.
  CollisionDetector(const CollisionDetector& other) : ComponentOf(other) {}

  // An empty callback clears the slot.
  CollisionDetector& SetTriggerEntered(EnterCallback callback);
  CollisionDetector& SetTriggerExited(ExitCallback callback);
  CollisionDetector& SetCollisionEntered(EnterCallback callback);
  CollisionDetector& SetCollisionExited(ExitCallback callback);

  // A trigger enter reports the centre of this collider's bounds.
  [[nodiscard]] stage::Collider2D* MyCollider() const { return myCollider_.Get(); }

  void OnContact2D(const stage::Contact2D& contact) override;

 protected:
  void OnCreate() override;

 private:
  stage::Handle<stage::Collider2D> myCollider_;
  EnterCallback triggerEntered_;
  ExitCallback triggerExited_;
  EnterCallback collisionEntered_;
  ExitCallback collisionExited_;
};

}  // namespace Engine::Components
