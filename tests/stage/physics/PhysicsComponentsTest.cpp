/*
 * Tests the components that tie game objects to the 2D physics world. The fixture creates an
 * engine and a world, builds objects with bodies, colliders and a ContactLog, and steps the world
 * by hand. Contacts travel from the world to the receivers on the objects, which write them into
 * the shared heard list that the tests count. Positions travel both ways: a step moves the
 * transforms, and moving a transform between steps moves the body. The world must exist before a
 * body can join it, which the last test checks separately.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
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

// Sixty steps make one second, so after Simulate(60) a body has moved by its velocity.
constexpr float kStep = 1.0F / 60.0F;

// Keeps names instead of pointers, since the objects may be gone when a test counts the entries.
struct Heard {
  ContactKind kind;
  std::string own;
  std::string other;
};

// Writes every contact its object receives, naming colliders by their objects.
class ContactLog final : public ComponentOf<ContactLog>, public IContactReceiver {
 public:
  // The vector is borrowed and must outlive the component.
  explicit ContactLog(std::vector<Heard>* heard) : heard_(heard) {}
  void OnContact2D(const Contact2D& contact) override {
    // The other collider may no longer exist when the contact is reported; its name is then
    // recorded as empty.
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

  // The transform is placed before the body is added, so the body starts in the right spot. Being
  // kinematic, it moves by its velocity alone and is not pulled by gravity.
  Object& Unit(const std::string& name, Vector3 position, b2Vec2 velocity = {0.0F, 0.0F}) {
    Object& object = Object::Create(name);
    object.GetTransform().SetLocalPosition(position);
    object.AddComponent<Rigidbody2D>(BodyType::Kinematic).SetVelocity(velocity);
    object.AddComponent<BoxCollider2D>(b2Vec2{1.0F, 1.0F}, true);
    object.AddComponent<ContactLog>(&heard);
    return object;
  }

  // Has a collider but no Rigidbody2D, so it stays where it is put and something else has to come
  // to it.
  Object& Marker(const std::string& name, Vector3 position) {
    Object& object = Object::Create(name);
    object.GetTransform().SetLocalPosition(position);
    object.AddComponent<CircleCollider2D>(1.0F, true);
    object.AddComponent<ContactLog>(&heard);
    return object;
  }

  // Steps the world directly and not through Engine::Tick, so the number of physics steps is
  // exact.
  void Simulate(int steps) {
    for (int i = 0; i < steps; ++i) world->Simulate(kStep);
  }

  // Direction matters: one contact between two logging objects is heard twice, with own and other
  // exchanged.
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
  // Not owned: the component belongs to an object of the engine.
  PhysicsWorld2D* world = nullptr;
};

TEST_F(PhysicsComponents, ContactsReachBothObjectsAndBodiesMoveTheirTransforms) {
  Object& walker = Unit("Walker", {-3.0F, 0.0F, 0.5F}, {6.0F, 0.0F});
  Marker("Base", {0.0F, 0.0F, 0.0F});
  // At 6 units a second the walker goes from x = -3 to 3, right across the base at 0, hence one
  // enter and one exit on each side. The z of 0.5 must survive, because the physics knows only x
  // and y.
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
  // Puts the body into the world at -10 first, so the change below has to override a pose the body
  // already holds. Otherwise the next step would write the old position back to the transform.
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

  // Destruction disables first: the exit names the unit, which is still there at that moment;
  // the unit itself, on its way out, hears nothing more.
  unit.Destroy();
  // Destroy takes effect during the tick, and the body is disabled then.
  engine->Tick(kStep);
  EXPECT_EQ(Count(ContactKind::TriggerExit, "Other", "Unit"), 2);
  EXPECT_EQ(Count(ContactKind::TriggerExit, "Unit", "Other"), 1);
  Simulate(1);
  // Two enters, two exits, two enters again and a single exit from the destruction make 7, and the
  // last step adds none.
  EXPECT_EQ(heard.size(), 7U);
}

TEST_F(PhysicsComponents, CopiedObjectsGetBodiesOfTheirOwn) {
  Object& original = Unit("Unit", {0.0F, 0.0F, 0.0F}, {1.0F, 0.0F});
  original.GetComponent<Rigidbody2D>()->SetGravityScale(2.0F);
  Object& copy = Object::Instantiate(original);
  // Moves the copy away from the original. Both inherit the speed of 1, so after a second they
  // must be at 6 and 1; a shared body could not give both. The gravity scale shows that settings
  // are copied along.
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
  // Changed after the collider has joined the body, so the new size must reach the existing
  // physics shape. Centred at y = 2 with height 2, its bounds run from 1 to 3.
  hitbox.SetSize({1.0F, 2.0F});
  hitbox.SetLayer(3);

  ASSERT_NE(hitbox.Physics(), nullptr);
  EXPECT_EQ(hitbox.AttachedRigidbody(), unit.GetComponent<Rigidbody2D>());
  EXPECT_NEAR(hitbox.BoundsCenter().y, 2.0F, 1e-5F);
  EXPECT_NEAR(hitbox.Bounds().upperBound.y - hitbox.Bounds().lowerBound.y, 2.0F, 1e-5F);
  EXPECT_EQ(hitbox.Physics()->Layer(), 3);
}

// A child collider without a body of its own belongs to the parent's body. Its contacts go to
// receivers on the body's object and on its own object, and in both places own is the child's
// collider. The sensor has no ContactLog, so the entry counted for it was written by the parent's.
TEST_F(PhysicsComponents, ChildCollidersTellTheirOwnObjectWithTheTriggerPoint) {
  Object& unit = Unit("Unit", {0.0F, 0.0F, 0.0F});
  Object& sensor = unit.AddChild("Sensor");
  sensor.GetTransform().SetLocalPosition({0.0F, 3.0F, 0.0F});
  sensor.AddComponent<BoxCollider2D>(b2Vec2{1.0F, 1.0F}, true);
  std::vector<b2Vec2> points;
  class PointLog final : public ComponentOf<PointLog>, public IContactReceiver {
   public:
    explicit PointLog(std::vector<b2Vec2>* points) : points_(points) {}
    void OnContact2D(const Contact2D& contact) override {
      if (contact.kind == ContactKind::TriggerEnter) points_->push_back(contact.point);
    }

   private:
    std::vector<b2Vec2>* points_;
  };
  sensor.AddComponent<PointLog>(&points);
  // Off centre by 0.5 on purpose: the reported point must be 3.0, the sensor's centre, and neither
  // the mine's 3.5 nor a spot between them.
  Marker("Mine", {0.0F, 3.5F, 0.0F});
  Simulate(1);

  EXPECT_EQ(Count(ContactKind::TriggerEnter, "Sensor", "Mine"), 1) << "heard by the body's object";
  ASSERT_EQ(points.size(), 1U) << "and by the collider's own object";
  EXPECT_NEAR(points[0].x, 0.0F, 1e-5F);
  EXPECT_NEAR(points[0].y, 3.0F, 1e-5F) << "a trigger reports the centre of the receiving collider";
}

TEST_F(PhysicsComponents, AThrowingReceiverCostsTheOtherContactsNothing) {
  class Throws final : public ComponentOf<Throws>, public IContactReceiver {
   public:
    void OnContact2D(const Contact2D&) override { throw std::runtime_error("broken handler"); }
  };
  Object& unit = Object::Create("Unit");
  unit.AddComponent<Rigidbody2D>(BodyType::Kinematic);
  unit.AddComponent<BoxCollider2D>(b2Vec2{1.0F, 1.0F}, true);
  // Added before the ContactLog, so that the log is a receiver that comes after the one that
  // throws.
  unit.AddComponent<Throws>();
  unit.AddComponent<ContactLog>(&heard);
  Marker("Base", {0.0F, 0.0F, 0.0F});
  Marker("Rear", {0.5F, 0.0F, 0.0F});

  // The exception reaches the caller, but not until the remaining contacts have been delivered, as
  // the counts below show.
  EXPECT_THROW(world->Simulate(kStep), std::runtime_error) << "the fault is not swallowed";
  EXPECT_EQ(Count(ContactKind::TriggerEnter, "Base", "Unit"), 1);
  EXPECT_EQ(Count(ContactKind::TriggerEnter, "Rear", "Unit"), 1);
  EXPECT_EQ(Count(ContactKind::TriggerEnter, "Unit", "Rear"), 1) << "a receiver after the thrower still hears it";
}

TEST_F(PhysicsComponents, ObjectsOnTheirWayOutHearNoMoreContacts) {
  Object& unit = Unit("Unit", {-3.0F, 0.0F, 0.0F}, {60.0F, 0.0F});
  Marker("Base", {0.0F, 0.0F, 0.0F});
  unit.Destroy();
  // At 60 units a second, 4 steps carry the unit from -3 to 1, through the base. The engine is not
  // ticked, so the unit is merely marked for destruction, and that alone must silence it.
  Simulate(4);
  EXPECT_EQ(Count(ContactKind::TriggerEnter, "Unit", "Base"), 0);
}

TEST_F(PhysicsComponents, ABodyBackInItsPoolHasItsTemplateMotionAgain) {
  Object& arrow = Unit("Arrow", {0.0F, 0.0F, 0.0F});
  auto& body = *arrow.GetComponent<Rigidbody2D>();
  // These three changes stand for what happens to a body in use. After EndUse and reactivation it
  // must be back to what it was built with: kinematic, at rest, gravity scale 1.
  body.SetType(BodyType::Dynamic);
  body.SetVelocity({3.0F, 4.0F});
  body.SetGravityScale(3.0F);
  arrow.EndUse();
  arrow.SetActive(true);
  EXPECT_EQ(body.Type(), BodyType::Kinematic);
  EXPECT_FLOAT_EQ(body.Velocity().x, 0.0F);
  EXPECT_FLOAT_EQ(body.GravityScale(), 1.0F);
}

// Builds its own engine because the fixture would already have made a world. The clock and the log
// capture still come first, so they outlive the engine.
TEST(PhysicsWorldLookup, BodiesMadeBeforeTheWorldJoinItWhenItAppears) {
  const ScopedVirtualClock clock;
  ScopedLogCapture logs;
  Engine engine;
  Object& unit = Object::Create("Early");
  auto& body = unit.AddComponent<Rigidbody2D>();
  auto& box = unit.AddComponent<BoxCollider2D>(b2Vec2{1.0F, 1.0F}, true);
  Object& parked = Object::Create("Parked");
  parked.SetActive(false);
  auto& parkedBody = parked.AddComponent<Rigidbody2D>();
  // Without a world the component exists but has no physics body, and callers must expect null
  // here.
  EXPECT_EQ(body.GetBody(), nullptr);

  Object::Create("World").AddComponent<PhysicsWorld2D>();
  ASSERT_NE(body.GetBody(), nullptr);
  EXPECT_TRUE(body.GetBody()->Enabled());
  EXPECT_NE(box.Physics(), nullptr);
  EXPECT_EQ(box.AttachedRigidbody(), &body);
  EXPECT_EQ(parkedBody.GetBody(), nullptr) << "an inactive one joins when it is enabled";
  parked.SetActive(true);
  EXPECT_NE(parkedBody.GetBody(), nullptr);
}

}  // namespace
}  // namespace stage
