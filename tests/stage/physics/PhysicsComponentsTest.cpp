#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "stage/base/Clock.h"
#include "stage/base/Log.h"
#include "stage/core/Engine.h"
#include "stage/core/Object.h"
#include "stage/physics/BoxCollider2D.h"
#include "stage/physics/CircleCollider2D.h"
#include "stage/physics/IContactReceiver.h"
#include "stage/physics/PhysicsWorld2D.h"
#include "stage/physics/Rigidbody2D.h"

namespace stage {
namespace {

constexpr float kStep = 1.0F / 60.0F;

struct Heard {
  ContactKind kind;
  std::string own;
  std::string other;
};

// Writes every contact its object receives, naming colliders by their objects.
class ContactLog final : public ComponentOf<ContactLog>, public IContactReceiver {
 public:
  explicit ContactLog(std::vector<Heard>* heard) : heard_(heard) {}
  void OnContact2D(const Contact2D& contact) override {
    const Collider2D* other = contact.other.Get();
    heard_->push_back(
        {contact.kind, contact.own->GetObject().Name(), other != nullptr ? other->GetObject().Name() : ""});
  }

 private:
  std::vector<Heard>* heard_;
};

class PhysicsComponents : public ::testing::Test {
 protected:
  void SetUp() override { world = &Object::Create("World").AddComponent<PhysicsWorld2D>(); }

  Object& Unit(const std::string& name, Vector3 position, b2Vec2 velocity = {0.0F, 0.0F}) {
    Object& object = Object::Create(name);
    object.GetTransform().SetLocalPosition(position);
    object.AddComponent<Rigidbody2D>(BodyType::Kinematic).SetVelocity(velocity);
    object.AddComponent<BoxCollider2D>(b2Vec2{1.0F, 1.0F}, true);
    object.AddComponent<ContactLog>(&heard);
    return object;
  }

  Object& Marker(const std::string& name, Vector3 position) {
    Object& object = Object::Create(name);
    object.GetTransform().SetLocalPosition(position);
    object.AddComponent<CircleCollider2D>(1.0F, true);
    object.AddComponent<ContactLog>(&heard);
    return object;
  }

  void Simulate(int steps) {
    for (int i = 0; i < steps; ++i) world->Simulate(kStep);
  }

  [[nodiscard]] int Count(ContactKind kind, const std::string& own, const std::string& other) const {
    int count = 0;
    for (const Heard& h : heard) count += h.kind == kind && h.own == own && h.other == other ? 1 : 0;
    return count;
  }

  ScopedVirtualClock clock;
  ScopedLogCapture logs;
  // Before the engine: its teardown disables bodies, whose exits are still written here.
  std::vector<Heard> heard;
  std::unique_ptr<Engine> engine = std::make_unique<Engine>();
  PhysicsWorld2D* world = nullptr;
};

TEST_F(PhysicsComponents, ContactsReachBothObjectsAndBodiesMoveTheirTransforms) {
  Object& walker = Unit("Walker", {-3.0F, 0.0F, 0.5F}, {6.0F, 0.0F});
  Marker("Base", {0.0F, 0.0F, 0.0F});
  Simulate(60);

  EXPECT_EQ(Count(ContactKind::TriggerEnter, "Walker", "Base"), 1);
  EXPECT_EQ(Count(ContactKind::TriggerEnter, "Base", "Walker"), 1);
  EXPECT_EQ(Count(ContactKind::TriggerExit, "Walker", "Base"), 1);
  EXPECT_EQ(Count(ContactKind::TriggerExit, "Base", "Walker"), 1);
  EXPECT_NEAR(walker.GetTransform().Position().x, 3.0F, 1e-3F);
  EXPECT_FLOAT_EQ(walker.GetTransform().Position().z, 0.5F);
}

TEST_F(PhysicsComponents, MovingTheObjectTeleportsItsBody) {
  Object& unit = Unit("Unit", {-10.0F, 0.0F, 0.0F});
  Marker("RearArea", {0.0F, 0.0F, 0.0F});
  Simulate(1);
  unit.GetTransform().SetLocalPosition({0.2F, 0.0F, 0.0F});
  Simulate(1);

  EXPECT_EQ(Count(ContactKind::TriggerEnter, "Unit", "RearArea"), 1);
  EXPECT_FLOAT_EQ(unit.GetComponent<Rigidbody2D>()->GetBody()->Pose().position.x, 0.2F);
  EXPECT_FLOAT_EQ(unit.GetTransform().Position().x, 0.2F);
}

TEST_F(PhysicsComponents, InactiveObjectsLeaveTheWorldAndDestroyedOnesEndTheirContacts) {
  Object& unit = Unit("Unit", {0.0F, 0.0F, 0.0F});
  Object& other = Unit("Other", {0.5F, 0.0F, 0.0F});
  Simulate(1);
  ASSERT_EQ(Count(ContactKind::TriggerEnter, "Unit", "Other"), 1);

  // A pooled unit going back to its pool: both sides hear the exit at once.
  other.SetActive(false);
  EXPECT_EQ(Count(ContactKind::TriggerExit, "Unit", "Other"), 1);
  EXPECT_EQ(Count(ContactKind::TriggerExit, "Other", "Unit"), 1);
  other.SetActive(true);
  Simulate(1);
  EXPECT_EQ(Count(ContactKind::TriggerEnter, "Unit", "Other"), 2);

  // Destruction disables first: the exit names the unit, which is still there at that moment.
  unit.Destroy();
  engine->Tick(kStep);
  EXPECT_EQ(Count(ContactKind::TriggerExit, "Other", "Unit"), 2);
  Simulate(1);
  EXPECT_EQ(heard.size(), 8U);
}

TEST_F(PhysicsComponents, CopiedObjectsGetBodiesOfTheirOwn) {
  Object& original = Unit("Unit", {0.0F, 0.0F, 0.0F}, {1.0F, 0.0F});
  original.GetComponent<Rigidbody2D>()->SetGravityScale(2.0F);
  Object& copy = Object::Instantiate(original);
  copy.GetTransform().SetLocalPosition({5.0F, 0.0F, 0.0F});
  Simulate(60);

  const Rigidbody2D* body = copy.GetComponent<Rigidbody2D>();
  ASSERT_NE(body->GetBody(), nullptr);
  EXPECT_NE(body->GetBody(), original.GetComponent<Rigidbody2D>()->GetBody());
  EXPECT_FLOAT_EQ(body->GravityScale(), 2.0F);
  EXPECT_NEAR(copy.GetTransform().Position().x, 6.0F, 1e-3F);
  EXPECT_NEAR(original.GetTransform().Position().x, 1.0F, 1e-3F);
  EXPECT_EQ(copy.GetComponent<BoxCollider2D>()->AttachedRigidbody(), body);
}

TEST_F(PhysicsComponents, ColliderChangesReachThePhysicsCollider) {
  Object& unit = Unit("Unit", {0.0F, 0.0F, 0.0F});
  Object& child = unit.AddChild("Hitbox");
  child.GetTransform().SetLocalPosition({0.0F, 2.0F, 0.0F});
  auto& hitbox = child.AddComponent<BoxCollider2D>(b2Vec2{0.5F, 0.5F}, false);
  hitbox.SetSize({1.0F, 2.0F});
  hitbox.SetLayer(3);

  ASSERT_NE(hitbox.Physics(), nullptr);
  EXPECT_EQ(hitbox.AttachedRigidbody(), unit.GetComponent<Rigidbody2D>());
  EXPECT_NEAR(hitbox.BoundsCenter().y, 2.0F, 1e-5F);
  EXPECT_NEAR(hitbox.Bounds().upperBound.y - hitbox.Bounds().lowerBound.y, 2.0F, 1e-5F);
  EXPECT_EQ(hitbox.Physics()->Layer(), 3);
}

TEST(PhysicsWorldLookup, ObjectsOfASceneWithoutWorldAreReported) {
  const ScopedVirtualClock clock;
  ScopedLogCapture logs;
  Engine engine;
  Object& unit = Object::Create("Lonely");
  auto& body = unit.AddComponent<Rigidbody2D>();
  EXPECT_EQ(body.GetBody(), nullptr);
  EXPECT_TRUE(logs.Sink().Contains("Lonely is in a scene without a physics world"));
}

}  // namespace
}  // namespace stage
