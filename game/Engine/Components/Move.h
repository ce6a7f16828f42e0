// The walkers' mover: it sets the velocity of the unit's kinematic rigid body (never the
// transform) for straight moves towards the enemy or home, slanted moves to a lane that turn
// straight at it, destination moves with an arrival callback and thrown arcs under gravity. It
// flips the body to face left or right and keeps the depth equal to the height while walking.
// "Forward" is +x: the enemy's side for an Ally unit, home for an Enemy one.
#pragma once

#include <functional>

#include "Engine/Components/EntityComponent.h"
#include "Engine/Components/Updater.h"
#include "stage/core/Handle.h"
#include "stage/core/Vector.h"

namespace stage {
class Rigidbody2D;
class Transform;
}  // namespace stage

namespace Engine::Components {

class FactionComponent;
class HasBody;
class SkeletonAnimation;

class Move : public stage::ComponentOf<Move, EntityComponent> {
 public:
  using Callback = std::function<void()>;

  static constexpr float kArrivalRadius = 0.1F;
  // A thrown flight takes |distance| / (speed * kThrowPace) seconds, then lands faster and nearer.
  static constexpr float kThrowPace = 2.5F;
  static constexpr float kThrowGravityFactor = 3.0F;
  static constexpr float kThrowVelocityFactor = 1.5F;

  Move() = default;
  // A copy has the settings; it caches its own parts when it begins.
  Move(const Move& other)
      : ComponentOf(other), SkillSpeed(other.SkillSpeed), effect_(other.effect_), speed_(other.speed_) {}

  float SkillSpeed = 1.0F;

  [[nodiscard]] float Speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }
  [[nodiscard]] stage::Transform* Effect() const;
  void SetEffect(stage::Object* effect) { effect_ = effect; }
  [[nodiscard]] stage::Vector2 currentVelocity() const;
  [[nodiscard]] float AttackY() const { return attackY_; }

  virtual void StopMoving();
  [[nodiscard]] virtual bool CheckIsMoving() const { return isMoving_; }
  virtual void FaceToForward();
  virtual void FaceToBackward();
  virtual void FaceToEnemy();
  virtual void FaceToHome();
  virtual void MoveToEnemy();
  virtual void MoveBackHome();
  // Towards a lane height; a repeated order for the same lane changes nothing (except for miners).
  virtual void MoveToEnemy(float y);
  virtual void MoveBackHome(float y);
  virtual void SetVelocity(stage::Vector2 velocity);

  [[nodiscard]] bool IsStanding() const;
  [[nodiscard]] bool IsFaceToForward() const;
  void FaceToPoint(stage::Vector3 point);
  void JumpToSlash();
  // 0 while a protected animation plays; else SkillSpeed x U[1, 1.5] x speed x (0.9 at speed 1,
  // else 0.7), drawn anew for every order.
  [[nodiscard]] float GetRandomSpeed() const;
  // Runs `callback` once on arrival (within kArrivalRadius); StopMoving cancels it.
  void MoveToDestination(stage::Vector3 position, Callback callback, float speedFactor = 1.0F);
  // A ballistic knock-back to `target`: the body turns dynamic until it lands at the target's
  // height, then the callback runs once. A flight of no length lands at once.
  void Thrown(stage::Vector3 target, Callback callback, float speed);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

  void MoveForward();
  void MoveBackward();
  void MoveForward(float y);
  void MoveBackward(float y);
  // For movers that take orders without switching the body to kinematic (online puppets).
  void SetMoving(bool moving) { isMoving_ = moving; }

 private:
  [[nodiscard]] float Gravity() const;
  void Straight(bool forward);
  void TowardsLane(bool forward, float y);
  void Face(bool forward);
  void Land();
  void OnStep();
  [[nodiscard]] stage::Rigidbody2D* Body() const { return rigidbody_.Get(); }

  stage::Handle<stage::Object> effect_;
  float speed_ = 0.0F;
  // Parts of the same object, cached at begin.
  FactionComponent* faction_ = nullptr;
  SkeletonAnimation* skeletonAnimation_ = nullptr;
  HasBody* body_ = nullptr;
  stage::Handle<stage::Rigidbody2D> rigidbody_;
  bool isForward_ = false;
  bool isMoving_ = false;
  Updater::CallbackId updateCallBack_ = 0;
  bool isMoveToY_ = false;
  bool isMoveUp_ = false;
  float destinateY_ = 0.0F;
  stage::Vector3 destinationPosition_;
  bool isMoveToDestination_ = false;
  Callback destinationCallback_;
  bool isThrown_ = false;
  Callback thrownCallback_;
  stage::Vector3 thrownTarget_;
  float attackY_ = -1.0F;
};

}  // namespace Engine::Components
