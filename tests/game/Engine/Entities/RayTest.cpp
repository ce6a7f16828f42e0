/*
 * Steps a sweeping laser ray through the physics world and checks its reach, its parts and its
 * motion. Each step turns the beam, finds the first enemy along it and sets the length from that
 * hit, or the maximum when nothing is in the way. Head, body and collider then follow the length.
 * The ray starts at a known angle, so units meant for the first step must be placed on that step's
 * beam.
 */
#include "Engine/Entities/Ray.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "game/Engine/WorldFixture.h"
#include "stage/physics/BoxCollider2D.h"
#include "stage/physics/Rigidbody2D.h"
#include "stage/render/SpriteRenderer.h"

namespace Engine::testing {
namespace {

using Entities::FactionType;

class RayTest : public WorldTest {
 protected:
  // Longer than the farthest unit placed below, at 8, so a shorter beam means that something
  // stopped it.
  static constexpr float kMaxLength = 10.0F;

  RayTest() {
    stage::Object& object = stage::Object::Create("LaserRay");
    object.AddComponent<Components::Updater>();
    object.AddComponent<Components::FactionComponent>().SetFaction(FactionType::Ally);
    object.AddComponent<stage::Rigidbody2D>(stage::BodyType::Kinematic);
    // The width of 0.3 must survive, while the height of 1.0 is replaced by the beam's length.
    collider_ = &object.AddComponent<stage::BoxCollider2D>(b2Vec2{0.3F, 1.0F}, true);
    ray_ = &object.AddComponent<Entities::Ray>();
    ray_->SetMaxLength(kMaxLength);
    head_ = &stage::Object::Create("head");
    head_->GetTransform().SetParent(&object.GetTransform());
    head_->AddComponent<stage::SpriteRenderer>();
    body_ = &stage::Object::Create("body");
    body_->GetTransform().SetParent(&object.GetTransform());
    body_->AddComponent<stage::SpriteRenderer>().SetSize(stage::Vector2{1.0F, 0.4F});
    ray_->SetHead(head_);
    ray_->SetBody(body_);
    // Comes after the head and body are set, so the ray enters the world complete.
    world_->AddEntity(*ray_);
  }

  // A unit of `side` standing `distance` away along the beam of the first step (150.8 degrees).
  void UnitOnTheFirstBeam(FactionType side, float distance) {
    const float radians = 150.8F * std::numbers::pi_v<float> / 180.0F;
    Sword& unit = Make<Sword>("Unit", side);
    // An upward vector turned by the beam's angle. For a distance of 6 this gives about x -2.93
    // and y -5.24, below and to the left. The unit is missed if the ray's first angle changes and
    // this one does not.
    unit.GetTransform().SetLocalPosition({-std::sin(radians) * distance, std::cos(radians) * distance, 0.0F});
    unit.GetObject().AddComponent<stage::Rigidbody2D>(stage::BodyType::Kinematic);
    unit.GetObject().AddComponent<stage::BoxCollider2D>(b2Vec2{1.0F, 1.0F}, true);
    world_->AddEntity(unit);
  }

  Entities::Ray* ray_ = nullptr;
  stage::BoxCollider2D* collider_ = nullptr;
  stage::Object* head_ = nullptr;
  stage::Object* body_ = nullptr;
};

TEST_F(RayTest, WithNothingInItsWayTheBeamReachesItsMaximum) {
  Steps(1);
  EXPECT_FLOAT_EQ(ray_->Length(), kMaxLength);
  EXPECT_FLOAT_EQ(collider_->Size().y, kMaxLength);
}

TEST_F(RayTest, OwnSidePassesThroughAndTheFirstEnemyStopsTheBeam) {
  // Nearer than both enemies, so a beam that stopped at its own side would end well short of the
  // expected length.
  UnitOnTheFirstBeam(FactionType::Ally, 3.0F);
  UnitOnTheFirstBeam(FactionType::Enemy, 6.0F);
  UnitOnTheFirstBeam(FactionType::Enemy, 8.0F);
  Steps(1);
  // The beam enters the enemy's box through its top, half a unit above its centre, and reaches
  // 0.2 into it.
  const float entry = 6.0F - 0.5F / std::fabs(std::cos(150.8F * std::numbers::pi_v<float> / 180.0F));
  // The slant turns the half unit of box height into 0.573 along the beam, so it enters at about
  // 5.427 and ends at about 5.627. The enemy at 8 is not reached.
  EXPECT_NEAR(ray_->Length(), entry + Entities::Ray::kHitReach, 1e-3F);
  const float length = ray_->Length();
  EXPECT_FLOAT_EQ(head_->GetTransform().LocalPosition().y, length);
  // The body is placed by its centre, so half the length makes it span from the ray's origin to
  // the head.
  EXPECT_FLOAT_EQ(body_->GetTransform().LocalPosition().y, length / 2.0F);
  // The sprite carries the length in x and its thickness in y; the collider below has them the
  // other way round.
  EXPECT_FLOAT_EQ(body_->GetComponent<stage::SpriteRenderer>()->Size()->x, length);
  EXPECT_FLOAT_EQ(body_->GetComponent<stage::SpriteRenderer>()->Size()->y, 0.4F);
  EXPECT_FLOAT_EQ(collider_->Size().x, 0.3F);
  EXPECT_FLOAT_EQ(collider_->Size().y, length);
  EXPECT_FLOAT_EQ(collider_->Offset().y, length / 2.0F);
}

TEST_F(RayTest, TheBeamSweepsBetweenItsAnglesAndTurnsBackAtEachEnd) {
  float previous = ray_->Angle();
  int turns = 0;
  for (int step = 0; step < 400; ++step) {
    // Taken before the step, so a turn shows as a change of sign across it.
    const float sign = ray_->Sign();
    Steps(1);
    EXPECT_GE(ray_->Angle(), Entities::Ray::kMinAngleDegrees);
    EXPECT_LE(ray_->Angle(), Entities::Ray::kMaxAngleDegrees);
    if (ray_->Sign() != sign) {
      ++turns;
      // On a turn the angle sits exactly on the limit, so that step may be shorter than a full one
      // and its size is not checked.
      EXPECT_TRUE(ray_->Angle() == Entities::Ray::kMaxAngleDegrees || ray_->Angle() == Entities::Ray::kMinAngleDegrees);
    } else {
      EXPECT_NEAR(std::fabs(ray_->Angle() - previous), Entities::Ray::kTurnDegreesPerStep, 1e-3F);
    }
    previous = ray_->Angle();
  }
  // At 125 steps a sweep, 400 steps hold three whole sweeps and 25 steps of a fourth.
  EXPECT_EQ(turns, 3) << "125 steps a sweep";
  EXPECT_FLOAT_EQ(ray_->GetTransform().LocalEulerAngles().z, ray_->Angle());
}

TEST_F(RayTest, LengthIsCappedAtTheMaximum) {
  ray_->SetLength(4.0F);
  EXPECT_FLOAT_EQ(ray_->Length(), 4.0F);
  // Asks for 20 and gets 10.
  ray_->SetLength(kMaxLength * 2.0F);
  EXPECT_FLOAT_EQ(ray_->Length(), kMaxLength);
}

TEST_F(RayTest, TheHeadBlinksDownToHalfAndBack) {
  auto& head = *head_->GetComponent<stage::SpriteRenderer>();
  EXPECT_FLOAT_EQ(head.GetColor().a, 1.0F);
  // Half a blink takes 30 steps, so the alpha is at its lowest here and back at full after 60.
  Steps(30);
  EXPECT_NEAR(head.GetColor().a, 0.5F, 0.02F);
  Steps(30);
  EXPECT_NEAR(head.GetColor().a, 1.0F, 0.02F);
}

}  // namespace
}  // namespace Engine::testing
