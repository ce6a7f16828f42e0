/*
 * Steps a PhysicsScene through fixed time slices and checks which contact events its bodies
 * receive, where they end up and what ray casts return. The fixture creates named bodies whose
 * shared handler first logs an event and then runs an optional reaction, which may change the
 * scene in the middle of a dispatch. Tests place bodies, run some steps and count log entries by
 * kind and by the two names. Expected positions follow from speed times simulated time, so a
 * changed speed, size or step count shifts the numbers checked after it.
 */
#include "stage/physics/PhysicsScene.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace stage {
namespace {

// Sixty steps make one simulated second, so Run(120) covers two seconds and Run(30) half a second.
constexpr float kStep = 1.0F / 60.0F;

// One handler call as the receiving side saw it; a contact between two living bodies therefore
// leaves two entries with `own` and `other` swapped.
struct Seen {
  ContactKind kind;
  std::string own;
  std::string other;  // "" when the other side was already gone
  b2Vec2 point;
};

// A tiny world: named bodies whose contacts all land in one log.
class PhysicsFixture : public ::testing::Test {
 protected:
  // Creates a body with one collider and hooks it to the log. The returned reference stays valid
  // until the entry in `bodies` is erased or replaced, because moving the unique_ptr does not move
  // the Body it owns.
  Body& Make(const std::string& name, BodyType type, b2Vec2 position, const ColliderDef& collider,
             b2Vec2 velocity = {0.0F, 0.0F}) {
    BodyDef def;
    def.type = type;
    def.pose.position = position;
    def.velocity = velocity;
    auto body = scene.CreateBody(def);
    Collider& added = body->AddCollider(collider);
    // Events identify colliders by address, so a collider missing from this map would be logged
    // under an empty name and match no count.
    names[&added] = name;
    body->SetContactHandler([this](const ContactEvent& event) {
      // Get() gives null once the other collider is gone, which is why the name lookup below is
      // guarded.
      Collider* other = event.other.Get();
      log.push_back({event.kind, names[event.own], other != nullptr ? names[other] : "", event.point});
      // Runs after the entry is stored, so the log stays complete even when the reaction disables
      // or destroys a body.
      if (reaction) reaction(event);
    });
    Body& ref = *body;
    // Names must be unique within a test: a second body under the same name would replace the
    // first and destroy it.
    bodies[name] = std::move(body);
    return ref;
  }

  // A square with the full edge length `size`, so it reaches size / 2 from its centre; two boxes
  // of size 1 overlap while their centres are less than 1 apart on both axes.
  static ColliderDef Box(float size, bool trigger, int layer = 0) {
    ColliderDef def = ColliderDef::Box({size, size}, trigger);
    def.layer = layer;
    return def;
  }

  void Run(int steps) {
    for (int i = 0; i < steps; ++i) scene.Simulate(kStep);
  }

  // Matches kind and both names exactly. Passing "" as `other` counts the events whose partner no
  // longer existed.
  [[nodiscard]] int Count(ContactKind kind, const std::string& own, const std::string& other) const {
    int count = 0;
    for (const Seen& seen : log) count += seen.kind == kind && seen.own == own && seen.other == other ? 1 : 0;
    return count;
  }

  // Declared before the bodies and so destroyed after them, which lets them leave a scene that is
  // still alive.
  PhysicsScene scene;
  std::map<const Collider*, std::string> names;
  std::vector<Seen> log;
  // Empty unless a test sets it; it is shared by all bodies from Make, so a reaction has to check
  // `event.own` to act for one side.
  ContactHandler reaction;
  // Last, so bodies go first: their exits still reach a live log.
  std::map<std::string, std::unique_ptr<Body>> bodies;
};

// The unit boxes overlap while the walker's x lies between -1 and 1. Starting at -3 with speed 6
// it enters after 1/3 second, about step 20, and leaves after 2/3 second, about step 40, well
// within the 120 steps.
TEST_F(PhysicsFixture, WalkerPassingThroughGetsEnterAndExitOncePerSide) {
  Make("walker", BodyType::Kinematic, {-3.0F, 0.0F}, Box(1.0F, true), {6.0F, 0.0F});
  Make("unit", BodyType::Kinematic, {0.0F, 0.0F}, Box(1.0F, true));
  Run(120);

  EXPECT_EQ(Count(ContactKind::TriggerEnter, "walker", "unit"), 1);
  EXPECT_EQ(Count(ContactKind::TriggerEnter, "unit", "walker"), 1);
  EXPECT_EQ(Count(ContactKind::TriggerExit, "walker", "unit"), 1);
  EXPECT_EQ(Count(ContactKind::TriggerExit, "unit", "walker"), 1);
  // Fatal on failure, because the lines below index the log.
  ASSERT_EQ(log.size(), 4U);
  // Each contact reaches the first-named side and then the other, enter before exit.
  EXPECT_TRUE(IsEnter(log[0].kind) && IsEnter(log[1].kind));
  // The first two entries must be the two views of the same contact, not two unrelated enters.
  EXPECT_EQ(log[0].own, log[1].other);
  // Kinematic bodies are not pushed: the walker kept its exact velocity and the unit stayed put.
  EXPECT_FLOAT_EQ(bodies["walker"]->Velocity().x, 6.0F);
  EXPECT_FLOAT_EQ(bodies["unit"]->Pose().position.x, 0.0F);
  // Two seconds at speed 6 from -3: -3 + 12 = 9.
  EXPECT_NEAR(bodies["walker"]->Pose().position.x, 9.0F, 1e-3F);
}

// One combination of marker type and trigger flags with the events it should give. A trigger on
// either side makes it a trigger contact; two solid colliders give collision events.
struct PairCase {
  const char* name;
  BodyType markerType;
  bool walkerTrigger;
  bool markerTrigger;
  ContactKind expectedEnter;
  ContactKind expectedExit;
};

class NonDynamicPairs : public PhysicsFixture, public ::testing::WithParamInterface<PairCase> {};

// The marker is 2 wide, so the overlap lasts while the walker's x is between -1.5 and 1.5, about
// steps 15 to 45. Neither body is dynamic, so even the solid pairs must report the contact without
// slowing the walker or moving the marker.
TEST_P(NonDynamicPairs, KinematicWalkerTouchesWithoutResponse) {
  const PairCase& pair = GetParam();
  Make("walker", BodyType::Kinematic, {-3.0F, 0.0F}, Box(1.0F, pair.walkerTrigger), {6.0F, 0.0F});
  Make("marker", pair.markerType, {0.0F, 0.0F}, Box(2.0F, pair.markerTrigger));
  Run(120);

  EXPECT_EQ(Count(pair.expectedEnter, "walker", "marker"), 1);
  EXPECT_EQ(Count(pair.expectedEnter, "marker", "walker"), 1);
  EXPECT_EQ(Count(pair.expectedExit, "walker", "marker"), 1);
  EXPECT_EQ(Count(pair.expectedExit, "marker", "walker"), 1);
  EXPECT_EQ(log.size(), 4U);
  EXPECT_NEAR(bodies["walker"]->Pose().position.x, 9.0F, 1e-3F);
  EXPECT_FLOAT_EQ(bodies["marker"]->Pose().position.x, 0.0F);
}

// The last argument turns `name` into the test's suffix, so names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Pairs, NonDynamicPairs,
                         ::testing::Values(PairCase{"KinematicTriggers", BodyType::Kinematic, true, true,
                                                    ContactKind::TriggerEnter, ContactKind::TriggerExit},
                                           PairCase{"StaticAreaMarker", BodyType::Static, true, true,
                                                    ContactKind::TriggerEnter, ContactKind::TriggerExit},
                                           PairCase{"StaticMarkerSolidWalker", BodyType::Static, false, true,
                                                    ContactKind::TriggerEnter, ContactKind::TriggerExit},
                                           PairCase{"SolidKinematics", BodyType::Kinematic, false, false,
                                                    ContactKind::CollisionEnter, ContactKind::CollisionExit},
                                           PairCase{"SolidStatic", BodyType::Static, false, false,
                                                    ContactKind::CollisionEnter, ContactKind::CollisionExit}),
                         [](const auto& info) { return std::string(info.param.name); });

// The ground's top is at y = 0 and the crate's underside starts at 1.5. Under the default gravity
// of -10 the fall takes about 0.55 seconds, or 33 steps, which leaves the rest of the run for
// settling.
TEST_F(PhysicsFixture, DynamicBodyLandsOnStaticGroundWithContactPoint) {
  Make("ground", BodyType::Static, {0.0F, -0.5F}, ColliderDef::Box({20.0F, 1.0F}, false));
  Body& crate = Make("crate", BodyType::Dynamic, {0.0F, 2.0F}, Box(1.0F, false));
  Run(120);

  ASSERT_EQ(Count(ContactKind::CollisionEnter, "crate", "ground"), 1);
  EXPECT_EQ(Count(ContactKind::CollisionEnter, "ground", "crate"), 1);
  // The crate touches at the ground's top surface, and the tolerance allows for the solver's small
  // gap or overlap.
  EXPECT_NEAR(log[0].point.y, 0.0F, 0.05F);
  // Resting on y = 0, the centre of a crate of size 1 sits half its height above it.
  EXPECT_NEAR(crate.Pose().position.y, 0.5F, 0.05F);
}

// The same drop onto a moving platform. The crate's weight must not push the platform down or slow
// it: two seconds at 0.5 take it from x = 0 to 1, with its height unchanged.
TEST_F(PhysicsFixture, DynamicBodyRestsOnAKinematicPlatformThatKeepsItsCourse) {
  Body& platform =
      Make("platform", BodyType::Kinematic, {0.0F, -0.5F}, ColliderDef::Box({20.0F, 1.0F}, false), {0.5F, 0.0F});
  Body& crate = Make("crate", BodyType::Dynamic, {0.0F, 2.0F}, Box(1.0F, false));
  Run(120);

  EXPECT_EQ(Count(ContactKind::CollisionEnter, "crate", "platform"), 1);
  EXPECT_NEAR(crate.Pose().position.y, 0.5F, 0.05F);
  EXPECT_NEAR(platform.Pose().position.y, -0.5F, 1e-4F);
  EXPECT_NEAR(platform.Pose().position.x, 1.0F, 1e-3F);
  EXPECT_FLOAT_EQ(platform.Velocity().x, 0.5F);
}

TEST_F(PhysicsFixture, HandlerMayDisableTheOtherBodyDuringDispatch) {
  Make("arrow", BodyType::Kinematic, {-1.5F, 0.0F}, Box(0.5F, true), {3.0F, 0.0F});
  Body& target = Make("target", BodyType::Kinematic, {0.0F, 0.0F}, Box(1.0F, true));
  // Acts on the arrow's enter alone, so the target is disabled before its own handler has heard of
  // the contact.
  reaction = [&](const ContactEvent& event) {
    if (event.kind == ContactKind::TriggerEnter && names[event.own] == "arrow") target.SetEnabled(false);
  };
  // The arrow meets the target at x = -0.75, about step 15, and is at x = 0 after 30 steps. It is
  // still inside the target then, so the exits can come only from the disabling.
  Run(30);

  EXPECT_FALSE(target.Enabled());
  // The arrow's handler ran first; the target still gets its enter, then both get the exits.
  EXPECT_EQ(Count(ContactKind::TriggerEnter, "target", "arrow"), 1);
  EXPECT_EQ(Count(ContactKind::TriggerExit, "arrow", "target"), 1);
  EXPECT_EQ(Count(ContactKind::TriggerExit, "target", "arrow"), 1);

  // Without this the new enter would make the reaction disable the target again.
  reaction = nullptr;
  target.SetEnabled(true);
  Run(1);
  // The arrow never left the target's area, so enabling the target must start a second contact
  // within one step.
  EXPECT_EQ(Count(ContactKind::TriggerEnter, "arrow", "target"), 2);
}

// The bystander reaches 2 from the origin and so touches the arrow from the start, while the
// target meets it about 15 steps later. The arrow is thus destroyed with two open contacts, one of
// which is still being dispatched.
TEST_F(PhysicsFixture, HandlerMayDestroyBodiesDuringDispatch) {
  Make("arrow", BodyType::Kinematic, {-1.5F, 0.0F}, Box(0.5F, true), {3.0F, 0.0F});
  Make("target", BodyType::Kinematic, {0.0F, 0.0F}, Box(1.0F, true));
  Make("bystander", BodyType::Static, {0.0F, 0.0F}, Box(4.0F, true));
  reaction = [&](const ContactEvent& event) {
    if (event.kind == ContactKind::TriggerEnter && names[event.own] == "target" &&
        names[event.other.Get()] == "arrow") {
      // Destroys the body at once, while the target's handler for this same contact is still
      // running.
      bodies.erase("arrow");
    }
  };
  Run(60);

  EXPECT_EQ(bodies.count("arrow"), 0U);
  // The destroyed arrow's partners learn that the contact ended, with the other side gone.
  EXPECT_EQ(Count(ContactKind::TriggerExit, "target", ""), 1);
  EXPECT_EQ(Count(ContactKind::TriggerExit, "bystander", ""), 1);
  // The destroyed side itself must not be told of the end.
  EXPECT_EQ(Count(ContactKind::TriggerExit, "arrow", "target"), 0);
}

TEST_F(PhysicsFixture, RaycastReturnsEveryHitNearestFirstUpToTheLimit) {
  // Creates the boxes from the farthest to the nearest, so a result in creation order would fail.
  // The mix of static, kinematic, solid and trigger boxes shows that the ray finds them all, and
  // without a simulation step first.
  for (int i = 5; i >= 1; --i) {
    Make("box" + std::to_string(i), i == 3 ? BodyType::Kinematic : BodyType::Static,
         {static_cast<float>(i) * 2.0F, 0.0F}, Box(1.0F, i % 2 == 0, i == 4 ? 7 : 0));
  }
  // The size of the array is the limit: five boxes lie on the ray, but only the nearest three fit.
  std::array<RaycastHit, 3> hits;
  const std::size_t count = scene.RaycastAll({0.0F, 0.0F}, {2.0F, 0.0F}, 100.0F, hits);

  ASSERT_EQ(count, 3U);
  EXPECT_EQ(names[hits[0].collider], "box1");
  EXPECT_EQ(names[hits[1].collider], "box2");
  EXPECT_EQ(names[hits[2].collider], "box3");
  // Box 1 is centred at x = 2, so its near face is at 1.5. The direction passed has length 2,
  // which shows that distances are in world units and not multiples of the direction.
  EXPECT_NEAR(hits[0].distance, 1.5F, 1e-4F);
  EXPECT_NEAR(hits[2].distance, 5.5F, 1e-4F);
  EXPECT_EQ(hits[2].body, bodies["box3"].get());

  std::array<RaycastHit, 10> all;
  // Clearing bit 7 hides box 4, so the four hits are boxes 1, 2, 3 and 5.
  const std::uint32_t withoutLayer7 = PhysicsScene::kAllLayers & ~(1U << 7);
  ASSERT_EQ(scene.RaycastAll({0.0F, 0.0F}, {1.0F, 0.0F}, 100.0F, all, withoutLayer7), 4U);
  EXPECT_EQ(names[all[3].collider], "box5");
  // The near faces of boxes 1 and 2 are at 1.5 and 3.5, so a ray of length 3 reaches just the
  // first.
  EXPECT_EQ(scene.RaycastAll({0.0F, 0.0F}, {1.0F, 0.0F}, 3.0F, all), 1U);
  // A zero direction points nowhere and gives no hits.
  EXPECT_EQ(scene.RaycastAll({0.0F, 0.0F}, {0.0F, 0.0F}, 3.0F, all), 0U);
}

TEST_F(PhysicsFixture, BodyTypeSwitchesBetweenKinematicAndDynamic) {
  // Reaches 5 from the origin, more than the unit travels in this test, so movement cannot end
  // their contact.
  Make("zone", BodyType::Static, {0.0F, 0.0F}, Box(10.0F, true));
  Body& unit = Make("unit", BodyType::Kinematic, {0.0F, 0.0F}, Box(1.0F, true));
  // Has no effect while the unit is kinematic, but applies as soon as it becomes dynamic.
  unit.SetGravityScale(1.0F);
  Run(30);
  EXPECT_FLOAT_EQ(unit.Pose().position.y, 0.0F);

  // A knock-back: dynamic under gravity, then kinematic again on landing.
  unit.SetType(BodyType::Dynamic);
  unit.SetVelocity({0.0F, 5.0F});
  Run(30);
  EXPECT_EQ(unit.Type(), BodyType::Dynamic);
  // Half a second under a gravity of -10 uses up the upward speed of 5, so the unit is near the
  // top of its arc, roughly 1.2 up.
  EXPECT_LT(unit.Velocity().y, 0.5F);
  EXPECT_GT(unit.Pose().position.y, 0.5F);
  unit.SetType(BodyType::Kinematic);
  unit.SetVelocity({1.0F, 0.0F});
  // Read after the switch back, so that any later fall would show as a difference.
  const float y = unit.Pose().position.y;
  Run(30);
  EXPECT_FLOAT_EQ(unit.Pose().position.y, y);
  EXPECT_NEAR(unit.Velocity().x, 1.0F, 1e-6F);

  // Switching type while overlapping neither ends nor repeats the contact.
  EXPECT_EQ(Count(ContactKind::TriggerEnter, "unit", "zone"), 1);
  EXPECT_EQ(Count(ContactKind::TriggerExit, "unit", "zone"), 0);
}

// The matrix is symmetric: it is set as (1, 2), read as (2, 1) and changed back as (2, 1). The
// boxes overlap from the start and do not move, so the new enter comes from the rule change alone.
TEST_F(PhysicsFixture, LayerMatrixFiltersPairsAndFollowsChanges) {
  scene.SetLayerCollision(1, 2, false);
  Make("a", BodyType::Kinematic, {0.0F, 0.0F}, Box(1.0F, true, 1));
  Make("b", BodyType::Kinematic, {0.2F, 0.0F}, Box(1.0F, true, 2));
  Run(5);
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(scene.LayersCollide(2, 1));

  scene.SetLayerCollision(2, 1, true);
  Run(2);
  EXPECT_EQ(Count(ContactKind::TriggerEnter, "a", "b"), 1);
  EXPECT_EQ(Count(ContactKind::TriggerEnter, "b", "a"), 1);
}

// The unit covers y from 0.3 to 0.5 and the ray at first -0.5 to 0.5. Growing the ray to 3 keeps
// the overlap and must add no event; shrinking and lowering it leaves -0.6 to -0.4, which ends the
// contact.
TEST_F(PhysicsFixture, ResizingKeepsOverlappingContactsAndEndsOthers) {
  Make("ray", BodyType::Static, {0.0F, 0.0F}, Box(1.0F, true));
  Make("unit", BodyType::Kinematic, {0.0F, 0.4F}, Box(0.2F, true));
  Run(2);
  ASSERT_EQ(Count(ContactKind::TriggerEnter, "unit", "ray"), 1);

  Collider& ray = *bodies["ray"]->Colliders().front();
  ray.SetSize({1.0F, 3.0F});
  Run(2);
  // Still just the first enter, once per side.
  EXPECT_EQ(log.size(), 2U);
  ray.SetSize({1.0F, 0.2F});
  ray.SetOffset({0.0F, -0.5F});
  Run(2);
  EXPECT_EQ(Count(ContactKind::TriggerExit, "unit", "ray"), 1);
  EXPECT_NEAR(ray.BoundsCenter().y, -0.5F, 1e-5F);
}

TEST_F(PhysicsFixture, TriggerSwitchEndsContactsUnderTheirOldKind) {
  Make("a", BodyType::Kinematic, {0.0F, 0.0F}, Box(1.0F, false));
  Make("b", BodyType::Kinematic, {0.5F, 0.0F}, Box(1.0F, false));
  Run(1);
  // The open contact began as a collision, so it must close with a collision exit before the same
  // overlap opens again as a trigger contact.
  bodies["a"]->Colliders().front()->SetTrigger(true);
  Run(1);
  EXPECT_EQ(Count(ContactKind::CollisionEnter, "a", "b"), 1);
  EXPECT_EQ(Count(ContactKind::CollisionExit, "a", "b"), 1);
  EXPECT_EQ(Count(ContactKind::TriggerEnter, "a", "b"), 1);
}

// Stands for an object that holds its own pose: the body reads it through ReadPose and reports its
// movement through WritePose.
class RecordingOwner final : public IBodyOwner {
 public:
  [[nodiscard]] BodyPose ReadPose() const override { return pose; }
  void WritePose(const BodyPose& written) override {
    pose = written;
    ++writes;
  }
  BodyPose pose;
  int writes = 0;
};

TEST_F(PhysicsFixture, OwnerPoseAndBodyStayInSyncBothWays) {
  Body& unit = Make("unit", BodyType::Kinematic, {0.0F, 0.0F}, Box(1.0F, true), {60.0F, 0.0F});
  Make("base", BodyType::Static, {50.0F, 0.0F}, Box(1.0F, true));
  RecordingOwner owner;
  // The angle is set on the owner alone, so finding 30 after the step shows that the body took
  // over the owner's pose before it moved.
  owner.pose = {{0.0F, 0.0F}, 30.0F};
  unit.SetOwner(&owner);
  Run(1);
  // A speed of 60 for one step of 1/60 second moves the unit by 1.
  EXPECT_NEAR(owner.pose.position.x, 1.0F, 1e-4F);
  EXPECT_FLOAT_EQ(owner.pose.angleDegrees, 30.0F);

  // Moving the object teleports the body: no sweep, but the contact at the new place is found.
  owner.pose.position = {49.5F, 0.0F};
  // With no speed left, the step must leave the owner at exactly the place it chose.
  unit.SetVelocity({0.0F, 0.0F});
  Run(1);
  EXPECT_FLOAT_EQ(owner.pose.position.x, 49.5F);
  EXPECT_EQ(Count(ContactKind::TriggerEnter, "unit", "base"), 1);

  unit.SetPose({{-5.0F, 1.0F}, 0.0F});
  // Checked before any step runs: SetPose passes the new pose on to the owner at once, so the next
  // step cannot pull the body back to an old one.
  EXPECT_FLOAT_EQ(owner.pose.position.x, -5.0F);
  Run(1);
  EXPECT_FLOAT_EQ(unit.Pose().position.x, -5.0F);
  EXPECT_EQ(Count(ContactKind::TriggerExit, "unit", "base"), 1);
}

// Long enough at rest for Box2D to let a still body sleep (it waits half a second).
constexpr int kRestSteps = 90;

// The case functions below are not fixture members and cannot call Run, so they rest the scene
// through this. Ninety steps are 1.5 seconds.
void Rest(PhysicsScene& physics) {
  for (int i = 0; i < kRestSteps; ++i) physics.Simulate(kStep);
}

// Bodies that stood still for a while notice every change that makes or ends an overlap, as if
// they had never rested: a unit and, at first apart, a trigger (static or kinematic).
struct RestCase {
  const char* name;
  BodyType markerType;
  // Layer 3 does not meet the unit's layer 0 at the start of the test, so a marker placed there
  // stays unnoticed until the case changes that.
  int markerLayer;
  // The change, after both rested; the contacts are then expected to begin. New colliders are
  // named in `names`.
  std::function<void(PhysicsScene&, Body& unit, Body& marker, std::map<const Collider*, std::string>& names)> change;
};

class RestingBodies : public PhysicsFixture, public ::testing::WithParamInterface<RestCase> {};

TEST_P(RestingBodies, NoticeWhatComesToOverlapThem) {
  const RestCase& rest = GetParam();
  scene.SetLayerCollision(0, 3, false);
  Body& unit = Make("unit", BodyType::Kinematic, {0.0F, 0.0F}, Box(1.0F, true));
  Body& marker = Make("marker", rest.markerType, {3.0F, 0.0F}, Box(1.0F, true, rest.markerLayer));
  Run(kRestSteps);
  // The centres are 3 apart and the boxes are 1 wide, which leaves a gap of 2, so nothing may have
  // been reported yet.
  ASSERT_TRUE(log.empty());

  rest.change(scene, unit, marker, names);
  Run(2);
  EXPECT_EQ(Count(ContactKind::TriggerEnter, "unit", "marker"), 1);
  EXPECT_EQ(Count(ContactKind::TriggerEnter, "marker", "unit"), 1);

  // And what takes the overlap away again.
  unit.SetPose({{-20.0F, 0.0F}, 0.0F});
  // At x = -20 even the unit's widest collider in these cases is far from the marker.
  Run(kRestSteps);
  EXPECT_EQ(Count(ContactKind::TriggerExit, "unit", "marker"), 1);
  EXPECT_EQ(Count(ContactKind::TriggerExit, "marker", "unit"), 1);
  // One enter and one exit per side, also in the case where the unit has two colliders.
  EXPECT_EQ(log.size(), 4U);
}

// Each change closes the gap in its own way. For example, a marker 6 wide at x = 3 starts at 0 and
// covers the unit's right half, and a unit collider 7 wide reaches 3.5, past the marker's near
// face at 2.5.
INSTANTIATE_TEST_SUITE_P(
    Changes, RestingBodies,
    ::testing::Values(
        RestCase{"StaticMarkerMovedOntoTheUnit", BodyType::Static, 0,
                 [](PhysicsScene&, Body&, Body& marker, auto&) { marker.SetPose({{0.5F, 0.0F}, 0.0F}); }},
        RestCase{"KinematicMarkerMovedOntoTheUnit", BodyType::Kinematic, 0,
                 [](PhysicsScene&, Body&, Body& marker, auto&) { marker.SetPose({{0.5F, 0.0F}, 0.0F}); }},
        RestCase{"StaticMarkerGrownOverTheUnit", BodyType::Static, 0,
                 [](PhysicsScene&, Body&, Body& marker, auto&) { marker.Colliders().front()->SetSize({6.0F, 1.0F}); }},
        RestCase{"UnitColliderMovedOverTheMarker", BodyType::Static, 0,
                 [](PhysicsScene&, Body& unit, Body&, auto&) { unit.Colliders().front()->SetOffset({2.5F, 0.0F}); }},
        RestCase{"UnitGivenAWiderCollider", BodyType::Kinematic, 0,
                 [](PhysicsScene&, Body& unit, Body&, auto& names) {
                   // The contact arrives through the new collider, so it needs the unit's name for
                   // the counts to match.
                   names[&unit.AddCollider(ColliderDef::Box({7.0F, 1.0F}, true))] = "unit";
                 }},
        RestCase{"LayersThatNowMeet", BodyType::Kinematic, 3,
                 [](PhysicsScene& physics, Body&, Body& marker, auto&) {
                   marker.SetPose({{0.5F, 0.0F}, 0.0F});
                   // Lets both bodies rest again while they overlap unnoticed, so that the layer
                   // change alone has to bring out the contact.
                   Rest(physics);
                   physics.SetLayerCollision(0, 3, true);
                 }},
        RestCase{"MarkerMovedToAMeetingLayer", BodyType::Static, 3,
                 [](PhysicsScene& physics, Body&, Body& marker, auto&) {
                   marker.SetPose({{0.5F, 0.0F}, 0.0F});
                   Rest(physics);
                   marker.Colliders().front()->SetLayer(0);
                 }},
        RestCase{"UnitEnabledOverTheMarker", BodyType::Kinematic, 0,
                 [](PhysicsScene& physics, Body& unit, Body&, auto&) {
                   unit.SetEnabled(false);
                   // The pose is changed while the unit is disabled, so the overlap may count only
                   // once it is enabled again.
                   unit.SetPose({{2.5F, 0.0F}, 0.0F});
                   Rest(physics);
                   unit.SetEnabled(true);
                 }}),
    [](const auto& info) { return std::string(info.param.name); });

// A kinematic body creeping or turning slower than Box2D's sleep limits keeps its course, and so
// does a slow dynamic body without gravity.
TEST_F(PhysicsFixture, SlowBodiesKeepTheirCourse) {
  Body& creeping = Make("creeping", BodyType::Kinematic, {0.0F, 0.0F}, Box(1.0F, true), {0.005F, 0.0F});
  Body& turning = Make("turning", BodyType::Kinematic, {10.0F, 0.0F}, Box(1.0F, true));
  Body& drifting = Make("drifting", BodyType::Dynamic, {0.0F, 10.0F}, Box(1.0F, true), {0.005F, 0.0F});
  turning.SetAngularVelocityDegrees(1.0F);
  drifting.SetGravityScale(0.0F);
  // Four seconds: a speed of 0.005 gives 0.02, and one degree per second gives 4 degrees.
  Run(240);
  EXPECT_NEAR(creeping.Pose().position.x, 0.02F, 1e-4F);
  EXPECT_NEAR(turning.Pose().angleDegrees, 4.0F, 1e-2F);
  EXPECT_NEAR(drifting.Pose().position.x, 0.02F, 1e-4F);
  EXPECT_NEAR(drifting.Velocity().x, 0.005F, 1e-6F);
}

// Bad values are ignored, not replaced by zero: the unit keeps its speed of 1 and its place at 0,
// and the NaN step moves nothing. One second later it must therefore be at 1.
TEST_F(PhysicsFixture, NonFiniteInputNeverReachesBox2D) {
  Body& unit = Make("unit", BodyType::Kinematic, {0.0F, 0.0F}, Box(1.0F, true), {1.0F, 0.0F});
  unit.SetVelocity({std::numeric_limits<float>::quiet_NaN(), 0.0F});
  unit.SetPose({{std::numeric_limits<float>::infinity(), 0.0F}, 0.0F});
  scene.Simulate(std::numeric_limits<float>::quiet_NaN());
  Run(60);
  EXPECT_NEAR(unit.Pose().position.x, 1.0F, 1e-4F);
}

TEST(PhysicsSceneLifetime, BodiesMayOutliveTheirScene) {
  // Declared outside the inner block so that the scene is destroyed first.
  std::unique_ptr<Body> body;
  {
    PhysicsScene scene;
    body = scene.CreateBody({});
    body->AddCollider({});
    EXPECT_FLOAT_EQ(scene.Gravity().y, -10.0F);
  }
  EXPECT_FALSE(body->SceneAlive());
  // Destroying the body now has to work without the scene it came from.
  body.reset();
}

}  // namespace
}  // namespace stage
