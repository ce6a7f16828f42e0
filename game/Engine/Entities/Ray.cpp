/*
 * Sweeps a beam back and forth and fits its head, body and collider to the distance of the first
 * opposing entity. The Updater starts each use with Init and then drives Step, which turns,
 * measures and blinks in that order, so the ray is cast at the angle just set. The length is
 * shared by all the parts and goes through LayOut whenever it changes.
 */
#include "Engine/Entities/Ray.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "Engine/Components/FactionComponent.h"
#include "Engine/Components/Updater.h"
#include "Engine/Utils/PhysicsUtils.h"
#include "stage/core/Object.h"
#include "stage/physics/BoxCollider2D.h"
#include "stage/physics/Collider.h"
#include "stage/physics/PhysicsScene.h"
#include "stage/physics/PhysicsWorld2D.h"
#include "stage/render/SpriteRenderer.h"

namespace Engine::Entities {
namespace {

constexpr float kRelativeEpsilon = 1e-5F;

bool AboutEqual(float a, float b) {
  // The tolerance is absolute up to 1 and relative above it: 0.00001 at length 0.5, but 0.0001 at
  // length 10.
  return std::fabs(a - b) <= kRelativeEpsilon * std::max({1.0F, std::fabs(a), std::fabs(b)});
}

}  // namespace

void Ray::OnCreate() {
  auto* updater = GetObject().GetComponent<Components::Updater>();
  if (updater == nullptr) return;
  updater->OnBegin([this] { Init(); });
  updater->OnUpdate([this](float deltaSeconds) { Step(deltaSeconds); });
}

void Ray::Init() {
  const auto* faction = GetObject().GetComponent<Components::FactionComponent>();
  faction_ = faction != nullptr ? faction->Faction() : FactionType::Unknown;
  length_ = maxLength_;
  // Called directly, since SetLength would see an unchanged length and skip the layout.
  LayOut();
  angleDegrees_ = kMinAngleDegrees;
  sign_ = 1.0F;
  blinkSeconds_ = 0.0F;
  Blink(0.0F);
}

void Ray::Step(float deltaSeconds) {
  if (IsAlive()) Turn();
  Measure();
  Blink(deltaSeconds);
}

void Ray::Turn() {
  // The turn is per step and ignores the elapsed time: the 100 degrees from 150 to 250 take about
  // 125 steps.
  angleDegrees_ += sign_ * kTurnDegreesPerStep;
  if (angleDegrees_ > kMaxAngleDegrees) {
    angleDegrees_ = kMaxAngleDegrees;
    sign_ = -1.0F;
  } else if (angleDegrees_ < kMinAngleDegrees) {
    angleDegrees_ = kMinAngleDegrees;
    sign_ = 1.0F;
  }
  stage::Transform& transform = GetTransform();
  stage::Vector3 rotation = transform.LocalEulerAngles();
  rotation.z = angleDegrees_;
  transform.SetLocalEulerAngles(rotation);
}

void Ray::Measure() {
  const stage::PhysicsScene* physics = stage::PhysicsWorld2D::For(GetObject());
  if (physics == nullptr) return;
  // At 180 degrees the direction is (0, -1), straight down; at 150 it is about (-0.5, -0.87).
  const float radians = angleDegrees_ * std::numbers::pi_v<float> / 180.0F;
  // The beam points along the object's up axis, turned by the angle.
  const b2Vec2 direction{-std::sin(radians), std::cos(radians)};
  const stage::Vector3 origin = GetTransform().Position();
  std::array<stage::RaycastHit, kMaxHits> hits{};
  const std::size_t count = physics->RaycastAll({origin.x, origin.y}, direction, maxLength_, hits);
  // Taking the first match relies on the hits being ordered from near to far. Other rays, things
  // without a faction and the beam's own side let it pass.
  for (std::size_t i = 0; i < count; ++i) {
    const stage::Collider2D* collider = hits[i].collider != nullptr ? hits[i].collider->Component() : nullptr;
    Entity* entity = collider != nullptr ? Utils::PhysicsUtils::GetEntity(*collider) : nullptr;
    if (entity == nullptr || dynamic_cast<Ray*>(entity) != nullptr) continue;
    const auto* faction = entity->GetObject().GetComponent<Components::FactionComponent>();
    if (faction == nullptr || faction->Faction() == faction_) continue;
    SetLength(hits[i].distance + kHitReach);
    return;
  }
  // Nothing in the way: the beam grows back to its full reach.
  SetLength(maxLength_);
}

void Ray::SetLength(float length) {
  length = std::min(length, maxLength_);
  if (AboutEqual(length, length_)) return;
  length_ = length;
  LayOut();
}

void Ray::LayOut() {
  if (stage::Object* head = head_.Get()) {
    // With a length of 6 the head sits at y 6, while the body and the collider are centred at y 3.
    stage::Vector3 position = head->GetTransform().LocalPosition();
    head->GetTransform().SetLocalPosition({0.0F, length_, position.z});
  }
  if (stage::Object* body = body_.Get()) {
    stage::Vector3 position = body->GetTransform().LocalPosition();
    position.y = length_ * 0.5F;
    body->GetTransform().SetLocalPosition(position);
    if (auto* sprite = body->GetComponent<stage::SpriteRenderer>()) {
      const float height = sprite->Size().has_value() ? sprite->Size()->y : 1.0F;
      // The length is the sprite's x size but the collider's y size.
      sprite->SetSize(stage::Vector2{length_, height});
    }
  }
  if (auto* collider = GetObject().GetComponent<stage::BoxCollider2D>()) {
    collider->SetSize({collider->Size().x, length_});
    collider->SetOffset({collider->Offset().x, length_ * 0.5F});
  }
}

void Ray::Blink(float deltaSeconds) {
  stage::Object* head = head_.Get();
  auto* sprite = head != nullptr ? head->GetComponent<stage::SpriteRenderer>() : nullptr;
  if (sprite == nullptr) return;
  // A triangle wave: full, down to kBlinkAlpha, full again, once a second.
  blinkSeconds_ = std::fmod(blinkSeconds_ + deltaSeconds, 2.0F * kBlinkHalfSeconds);
  const float phase = blinkSeconds_ < kBlinkHalfSeconds ? blinkSeconds_ : 2.0F * kBlinkHalfSeconds - blinkSeconds_;
  stage::Color color = sprite->GetColor();
  // At 0.25 seconds the alpha is 0.75, at 0.5 it is 0.5, and at 0.75 the phase is back to 0.25 and
  // the alpha to 0.75.
  color.a = 1.0F - (1.0F - kBlinkAlpha) * phase / kBlinkHalfSeconds;
  sprite->SetColor(color);
}

}  // namespace Engine::Entities
