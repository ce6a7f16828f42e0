// The world component on an engine: it plays on the engine's scaled time times its own time scale,
// draws where its object stands and faces by the sign of its x scale, copies with its object, and
// swaps its data at run time.
#include <gtest/gtest.h>

#include <memory>

#include "AnimTestSupport.h"
#include "stage/anim/SkeletonAnimation.h"
#include "stage/base/Clock.h"
#include "stage/base/Log.h"
#include "stage/core/Application.h"
#include "stage/core/Engine.h"
#include "stage/core/Object.h"
#include "stage/core/Time.h"
#include "stage/render/OffscreenBackend.h"
#include "stage/render/RenderSystem.h"

namespace stage {
namespace {

using testing::FixtureData;
using testing::Recorder;
using Raised = std::vector<std::string>;

// 200x150 pixels, orthographic size 5: 15 pixels per world unit, (0, 0) at pixel (100, 75).
class SkeletonAnimationTest : public ::testing::Test {
 protected:
  // The engine is a member with an initialiser, so it already exists when this runs; the render
  // system is attached to it before the camera is sized.
  void SetUp() override {
    Application::Reset();
    system_ = std::make_unique<RenderSystem>(OffscreenBackend::Open(200, 150));
    system_->AttachTo(*engine_);
    system_->Camera().SetOrthographicSize(5.0F);
  }
  // The time scale is global. Left at 0 by a test, it would freeze the skeletons of the next one
  // in the same process.
  void TearDown() override {
    Time::SetTimeScale(1.0);
    Application::Reset();
  }

  // The virtual clock and the engine are moved by the same step, so they agree on the time. With
  // the default step, Frames(6) is 0.6 s before any time scale.
  void Frames(int count, double seconds = 0.1) {
    for (int i = 0; i < count; ++i) {
      clock_.Clock().Advance(seconds);
      engine_->Tick(seconds);
    }
  }
  // Turns a world position into the pixel that holds it, dropping fractions. It shows the last
  // frame drawn, so a test has to call Frames first.
  Color At(Vector2 world) {
    const Vector2 p = system_->Camera().WorldToScreen(world);
    return system_->GetRenderer().ReadPixel(static_cast<int>(p.x), static_cast<int>(p.y)).value_or(Color::Clear);
  }
  // The data is set here because a component without it isn't valid; the tests use the state and
  // the skeleton straight away. The reference is good only as long as the object lives.
  SkeletonAnimation& Unit(const char* name = "Unit") {
    auto& unit = Object::Create(name).AddComponent<SkeletonAnimation>();
    unit.SetSkeletonData(FixtureData());
    return unit;
  }

  // Members are built in this order and destroyed in reverse: the clock and the log capture are in
  // place before the engine starts, and the render system goes before the engine it is attached
  // to.
  ScopedVirtualClock clock_;
  ScopedLogCapture log_;
  std::unique_ptr<Engine> engine_ = std::make_unique<Engine>();
  std::unique_ptr<RenderSystem> system_;
};

TEST_F(SkeletonAnimationTest, PlaysOnScaledEngineTimeTimesItsTimeScale) {
  SkeletonAnimation& unit = Unit();
  // Listening starts before the animation is set, so nothing raised early is lost. Take hands over
  // what was recorded and empties the log, so each check sees only the events since the last one.
  Recorder recorder(*unit.GetState());
  unit.GetState()->SetAnimation("Idle", true);
  Frames(6);
  EXPECT_EQ(recorder.Take(), (Raised{"step:Idle", "hit:Idle"}));

  // Two seconds of frames would take Idle past its end at normal speed, so an empty log shows that
  // its time stood still.
  unit.SetTimeScale(0.0F);
  Frames(20);
  EXPECT_TRUE(recorder.Take().empty()) << "a time scale of 0 freezes the skeleton";

  // The component's own scale is now 2, yet nothing may move: the two scales are multiplied, and 2
  // x 0 is 0.
  unit.SetTimeScale(2.0F);
  Time::SetTimeScale(0.0);
  Frames(20);
  EXPECT_TRUE(recorder.Take().empty()) << "so does an engine time scale of 0";

  Time::SetTimeScale(1.0);
  // Idle stands at 0.6 s, and 3 x 0.1 s at double speed brings it to 1.2 s. That passes the end of
  // the loop, so the completion comes first and then the "step" of the next round.
  Frames(3);
  EXPECT_EQ(recorder.Take(), (Raised{"complete:Idle", "step:Idle"})) << "0.3 s of frames at twice the speed";
}

TEST_F(SkeletonAnimationTest, AnObjectBackInItsPoolStopsPlaying) {
  SkeletonAnimation& unit = Unit();
  Recorder recorder(*unit.GetState());
  unit.GetState()->SetAnimation("Idle", true);
  // Giving the object back clears the current track. Making it active again must not bring the old
  // animation back, which the second of frames below would reveal.
  unit.GetObject().EndUse();
  EXPECT_EQ(unit.GetState()->Current(), nullptr);
  unit.GetObject().SetActive(true);
  Frames(10);
  EXPECT_TRUE(recorder.Take().empty());
}

TEST_F(SkeletonAnimationTest, DrawsWhereItsObjectStandsAndFacesByTheSignOfItsScale) {
  SkeletonAnimation& right = Unit("Right");
  right.GetTransform().SetLocalPosition({-3.0F, -2.0F, 0.0F});
  SkeletonAnimation& left = Unit("Left");
  left.GetTransform().SetLocalPosition({3.0F, -2.0F, 0.0F});
  left.GetTransform().SetLocalScale({-1.0F, 1.0F, 1.0F});
  ASSERT_TRUE(left.SetSkin("Enemy"));
  Frames(1);

  // Compares red, green and blue with a tolerance of 0.05 and ignores alpha, so a blank pixel
  // passes as black whatever its alpha.
  const auto near = [](const Color& a, const Color& b) {
    return std::abs(a.r - b.r) < 0.05F && std::abs(a.g - b.g) < 0.05F && std::abs(a.b - b.b) < 0.05F;
  };
  EXPECT_TRUE(near(At({-3.0F, -2.0F}), Color{0.0F, 0.0F, 1.0F, 1.0F})) << "the body circle on the root";
  EXPECT_TRUE(near(At({3.0F, -2.0F}), Color{1.0F, 0.0F, 0.0F, 1.0F})) << "the enemy skin's body";
  // The hand triangle sits at (1, 2) from the root, pointing along the arm: mirrored for the left one.
  EXPECT_FALSE(near(At({-3.0F + 0.8F, -2.0F + 2.3F}), Color::Black)) << "facing right";
  // The mirrored spot has to be empty as well. Checking only the side with the hand would also
  // pass for a figure that covered both.
  EXPECT_TRUE(near(At({-3.0F - 0.8F, -2.0F + 2.3F}), Color::Black));
  EXPECT_FALSE(near(At({3.0F - 0.8F, -2.0F + 2.3F}), Color::Black)) << "facing left";
  EXPECT_TRUE(near(At({3.0F + 0.8F, -2.0F + 2.3F}), Color::Black));
}

TEST_F(SkeletonAnimationTest, CopiesPlayTheSameDataInTheSameSkinWithAStateOfTheirOwn) {
  SkeletonAnimation& original = Unit();
  // Skin, time scale and animation are all set before the copy is made: the first two must carry
  // over, while the copy starts with no current track.
  ASSERT_TRUE(original.SetSkin("Enemy"));
  original.SetTimeScale(0.5F);
  original.GetState()->SetAnimation("Idle", true);
  Recorder recorder(*original.GetState());

  auto& copy = Object::Instantiate(original);
  ASSERT_TRUE(copy.Valid());
  // The addresses are compared, so the copy must share the very same data and not hold an equal
  // duplicate.
  EXPECT_EQ(&copy.GetSkeleton()->Data(), &original.GetSkeleton()->Data());
  EXPECT_EQ(copy.GetSkeleton()->SkinName(), "Enemy");
  EXPECT_FLOAT_EQ(copy.TimeScale(), 0.5F);
  EXPECT_EQ(copy.GetState()->Current(), nullptr);
  copy.GetState()->SetAnimation("Attack", false);
  // 1.2 s at a time scale of 0.5 is 0.6 s of Idle, enough for "step" and "hit" but not for the
  // completion. Were the state shared, the copy's Attack would show up in this log.
  Frames(12);
  EXPECT_EQ(recorder.Take(), (Raised{"step:Idle", "hit:Idle"}))
      << "only the original's own animation reaches its listeners";
}

TEST_F(SkeletonAnimationTest, SwappedDataKeepsListenersAndInitializeWithOverwriteDropsThem) {
  SkeletonAnimation& unit = Unit();
  ASSERT_TRUE(unit.SetSkin("Enemy"));
  Recorder recorder(*unit.GetState());
  unit.GetState()->SetAnimation("Idle", true);

  unit.SetSkeletonData(FixtureData());
  EXPECT_EQ(unit.GetState()->Current(), nullptr) << "the old data's animation cannot play on the new data";
  EXPECT_EQ(unit.GetSkeleton()->SkinName(), "Enemy");
  unit.GetState()->SetAnimation("Attack", false);
  // 0.7 s is enough for Attack to land its hit and finish. The recorder was connected before the
  // swap, so hearing both shows that the listeners were kept.
  Frames(7);
  EXPECT_EQ(recorder.Take(), (Raised{"hit:Attack", "complete:Attack"}));

  // The state is replaced here, so it has to be fetched again with GetState; a reference taken
  // earlier would still mean the old one.
  unit.Initialize(true);
  unit.GetState()->SetAnimation("Attack", false);
  Frames(7);
  EXPECT_TRUE(recorder.log.empty()) << "the new state has none of the old listeners";
}

TEST_F(SkeletonAnimationTest, HandlersMayRebuildTheComponentInTheMiddleOfItsUpdate) {
  SkeletonAnimation& unit = Unit();
  int completions = 0;
  // The handler replaces the state that is calling it at that moment, so the component must keep
  // the old one alive until its update is over. The new state has no such handler: Attack
  // completes later without another rebuild, and the count stays at 1.
  ScopedConnection rebuild = unit.GetState()->Complete().Connect([&](const TrackEntry&) {
    ++completions;
    unit.Initialize(true);
    unit.GetState()->SetAnimation("Attack", false);
  });
  unit.GetState()->SetAnimation("Idle", true);
  Frames(30);
  EXPECT_EQ(completions, 1) << "the old state raised its completion and was let go afterwards";
  ASSERT_NE(unit.GetState()->Current(), nullptr);
  EXPECT_TRUE(unit.GetState()->Current()->IsComplete()) << "the new state played Attack through";
}

TEST_F(SkeletonAnimationTest, TexturedMeshesDrawTheirTextureAndMissingTexturesDrawNothing) {
  (void)system_->GetRenderer().Textures().Generate("Tex/Red", 4, 4, [](int, int) {
    return Color{1.0F, 0.0F, 0.0F, 1.0F};
  });
  // "cloth" is a 2x2 square made of two triangles with its lower left corner on the root, and its
  // v coordinate is 1 at the bottom and 0 at the top. "lost" is a triangle to the left of the root
  // whose texture is never generated.
  const auto data = FixtureData(R"({"bones": [{"name": "root"}],
    "slots": [{"name": "cloth", "bone": "root", "attachment": "cloth"}, {"name": "lost", "bone": "root", "attachment": "lost"}],
    "skins": {"default": {
      "cloth": {"cloth": {"type": "mesh", "texture": "Tex/Red", "vertices": [0, 0, 2, 0, 2, 2, 0, 2],
                          "uvs": [0, 1, 1, 1, 1, 0, 0, 0], "triangles": [0, 1, 2, 0, 2, 3]}},
      "lost": {"lost": {"type": "mesh", "texture": "Tex/Missing", "vertices": [-2, 0, -1, 0, -1, 1],
                        "uvs": [0, 0, 1, 0, 1, 1], "triangles": [0, 1, 2]}}}}})");
  auto& unit = Object::Create("Banner").AddComponent<SkeletonAnimation>();
  unit.SetSkeletonData(data);
  Frames(1);
  // The middle of the square, on the diagonal where its two triangles meet.
  const Color cloth = At({1.0F, 1.0F});
  EXPECT_GT(cloth.r, 0.9F);
  EXPECT_LT(cloth.g, 0.1F);
  // The point lies inside the "lost" triangle, whose slanted edge is at y = 0.7 for x = -1.3. A
  // mesh drawn in plain white for want of a texture would therefore fail here.
  EXPECT_LT(At({-1.3F, 0.3F}).r, 0.1F) << "a mesh without its texture is left out";
}

TEST_F(SkeletonAnimationTest, WithoutDataItDoesNothingAndSaysSoForSkins) {
  auto& empty = Object::Create("Empty").AddComponent<SkeletonAnimation>();
  EXPECT_FALSE(empty.Valid());
  EXPECT_FALSE(empty.SetSkin("Enemy"));
  EXPECT_TRUE(log_.Sink().Contains("Skeleton without data: skin \"Enemy\" not set"));
  EXPECT_FALSE(empty.SetSkeletonDataPath("Skeletons/NoSuchUnit"));
  EXPECT_TRUE(log_.Sink().Contains("skeleton \"Skeletons/NoSuchUnit\""));
  // Nothing is checked after this: the point is that a component without data gets through
  // updating and drawing.
  Frames(3);
}

}  // namespace
}  // namespace stage
