#include "Content/Battle/EntityParts.h"

#include "Content/Battle/BattleArt.h"
#include "Engine/Components/CollisionDetector.h"
#include "Engine/Components/Health.h"
#include "Engine/Components/SkeletonAnimation.h"
#include "Engine/UI/HealthBar.h"
#include "stage/anim/SkeletonAnimation.h"
#include "stage/anim/SkeletonDataCache.h"
#include "stage/base/Log.h"
#include "stage/core/Object.h"
#include "stage/core/Transform.h"
#include "stage/physics/BoxCollider2D.h"
#include "stage/physics/Rigidbody2D.h"
#include "stage/render/SpriteRenderer.h"

namespace Content {

namespace {

// Bars are drawn over the units and their effects.
constexpr int kHealthBarOrder = 20;
// The fill sits this much inside the frame on every side.
constexpr float kBarInset = 0.025F;

}  // namespace

stage::Object& AddSkeleton(stage::Object& root, const std::string& skeletonName, bool viking) {
  stage::Object& body = root.AddChild("Body");
  auto& skeleton = body.AddComponent<stage::SkeletonAnimation>();
  if (const stage::Status loaded = skeleton.SetSkeletonDataPath(stage::SkeletonDataCache::kPrefix + skeletonName); !loaded) {
    stage::Log::Error("The template " + root.Name() + " has no skeleton " + skeletonName);
  }
  auto& animation = root.AddComponent<Engine::Components::SkeletonAnimation>();
  animation.SetSkeleton(&skeleton);
  if (viking) {
    const auto data = stage::SkeletonDataCache::Load(stage::SkeletonDataCache::kPrefix + skeletonName + "_viking");
    if (data) {
      animation.SetVikingData(data.Value());
    } else {
      stage::Log::Error("The template " + root.Name() + " has no viking skeleton: " + data.Error());
    }
  }
  return body;
}

void AddPhysicsBody(stage::Object& root, stage::Vector2 size, float bottomY, bool trigger, stage::BodyType type) {
  root.AddComponent<stage::Rigidbody2D>(type).SetGravityScale(0.0F);
  auto& collider = root.AddComponent<stage::BoxCollider2D>(b2Vec2{size.x, size.y}, trigger);
  collider.SetOffset({0.0F, bottomY + size.y * 0.5F});
  root.AddComponent<Engine::Components::CollisionDetector>();
}

Engine::UI::HealthBar& AddHealthBar(stage::Object& root, float heightY, stage::Vector2 size) {
  PaintBattleTextures();
  stage::Object& object = root.AddChild("HealthBar");
  object.GetTransform().SetLocalPosition({0.0F, heightY, 0.0F});
  // The track on the object itself is what the fill measures against; the frame rims it.
  const stage::Vector2 inner{size.x - 2.0F * kBarInset, size.y - 2.0F * kBarInset};
  auto& track = object.AddComponent<stage::SpriteRenderer>();
  track.SetSprite(kHealthBarBackgroundSprite);
  track.SetSize(inner);
  track.SetSortingOrder(kHealthBarOrder + 1);
  auto& frame = object.AddChild("Frame").AddComponent<stage::SpriteRenderer>();
  frame.SetSprite(kHealthBarBackgroundSprite);
  frame.SetSize(size);
  frame.SetColor(stage::Color::Black);
  frame.SetSortingOrder(kHealthBarOrder);
  auto& fill = object.AddChild("Fill").AddComponent<stage::SpriteRenderer>();
  fill.SetSize(inner);
  fill.SetSortingOrder(kHealthBarOrder + 2);
  auto& bar = object.AddComponent<Engine::UI::HealthBar>();
  bar.SetRenderers(&track, &fill);
  if (auto* health = root.GetComponent<Engine::Components::Health>()) health->SetBar(&bar);
  object.SetActive(false);
  return bar;
}

}  // namespace Content
