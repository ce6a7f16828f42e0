// The statue's laser beam: it sweeps between two angles a little every battle step and reaches
// as far as the first object of the other side in its way. Its collider, as long as the beam, is
// what hurts.
#pragma once

#include "Engine/Entities/Entity.h"
#include "Engine/Entities/FactionType.h"
#include "stage/core/Handle.h"

namespace Engine::Entities {

class Ray final : public EntityOf<Ray> {
 public:
  static constexpr const char* kTypeName = "Ray";
  static constexpr int kMaxHits = 10;
  static constexpr float kMinAngleDegrees = 150.0F;
  static constexpr float kMaxAngleDegrees = 250.0F;
  static constexpr float kTurnDegreesPerStep = 0.8F;
  // The beam reaches a little into what it hits.
  static constexpr float kHitReach = 0.2F;
  // The head's blink: alpha down to kBlinkAlpha and back, each half in kBlinkHalfSeconds.
  static constexpr float kBlinkAlpha = 0.5F;
  static constexpr float kBlinkHalfSeconds = 0.5F;

  Ray() = default;
  // A copy keeps its reach; the copy's head and body are the copies of the original's parts.
  Ray(const Ray& other) : EntityOf(other), head_(other.head_), body_(other.body_), maxLength_(other.maxLength_) {}

  void SetHead(stage::Object* head) { head_ = head; }
  void SetBody(stage::Object* body) { body_ = body; }
  [[nodiscard]] float MaxLength() const { return maxLength_; }
  void SetMaxLength(float length) { maxLength_ = length; }

  [[nodiscard]] float Length() const { return length_; }
  // Capped at MaxLength; a value about equal to the current length changes nothing.
  void SetLength(float length);
  [[nodiscard]] float Angle() const { return angleDegrees_; }
  [[nodiscard]] float Sign() const { return sign_; }

  // One battle step: turn, then measure.
  void Step(float deltaSeconds);

 protected:
  void OnCreate() override;

 private:
  void Init();
  void Turn();
  void Measure();
  void LayOut();
  void Blink(float deltaSeconds);

  stage::Handle<stage::Object> head_;
  stage::Handle<stage::Object> body_;
  float maxLength_ = 0.0F;
  float length_ = 0.0F;
  float angleDegrees_ = kMinAngleDegrees;
  float sign_ = 1.0F;
  float blinkSeconds_ = 0.0F;
  FactionType faction_ = FactionType::Unknown;
};

}  // namespace Engine::Entities
