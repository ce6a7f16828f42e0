#include "Engine/Entities/Ghost.h"

#include "Engine/Components/HasBody.h"
#include "Engine/Manager/IEntityManager.h"
#include "stage/core/Object.h"
#include "stage/core/Transform.h"
#include "stage/tween/Tweens.h"

namespace Engine::Entities {

void Ghost::CloneFromOrigin(const Entity& origin) {
  entityType_ = origin.Type();
  SetType(origin.Type());
  stage::Transform& transform = GetTransform();
  const stage::Transform& from = origin.GetTransform();
  transform.SetLocalPosition(from.LocalPosition());
  stage::Vector3 scale = from.LocalScale();
  if (const auto* body = origin.GetObject().GetComponent<Components::HasBody>(); body && body->Body()) {
    const stage::Vector3 facing = body->Body()->LocalScale();
    scale = {scale.x * facing.x, scale.y * facing.y, scale.z * facing.z};
  }
  transform.SetLocalScale(scale);
}

void Ghost::SetOnFallToDieCallback(FactionType faction, Manager::IEntityManager* world, FallToDieCallback callback) {
  factionType_ = faction;
  world_ = world;
  worldLife_ = world != nullptr ? world->Life() : stage::Liveness();
  fallToDieCallback_ = std::move(callback);
}

void Ghost::EndFall() {
  if (fallToDieCallback_) {
    RunFallToDie();
    return;
  }
  stage::DelayedCall(kLieSeconds, [this] { GetObject().Destroy(); }).SetLink(GetObject().Life());
}

void Ghost::RunFallToDie() {
  // Taken first: the callback may end the battle and with it this ghost.
  const FallToDieCallback callback = std::exchange(fallToDieCallback_, nullptr);
  if (world_ != nullptr && worldLife_.Alive()) callback(factionType_, *world_);
  GetObject().Destroy();
}

}  // namespace Engine::Entities
