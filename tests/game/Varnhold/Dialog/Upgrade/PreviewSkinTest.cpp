/*
 * Checks the animation loop of PreviewSkin and the dressing done by DressPreview. The loop moves
 * on when the current animation completes, so the tests advance the skeleton's state by hand and
 * look at the track and at Step. Dressing replaces that state, which is why StartToLoopAnimation
 * has to be called again afterwards.
 */
#include "Varnhold/Dialog/Upgrade/PreviewSkin.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SkinPreviewWorld.h"
#include "Varnhold/Dialog/Upgrade/SkinWearing.h"
#include "game/Varnhold/EngineFixture.h"
#include "stage/base/Log.h"

namespace Varnhold::Dialog::Testing {
namespace {

class PreviewSkinTest : public Varnhold::Testing::EngineTest {
 protected:
  PreviewSkin& Preview(const std::string& asset) {
    stage::Object& object = stage::Object::Create("Preview");
    auto& graphic = object.AddComponent<stage::SkeletonGraphic>();
    auto& preview = object.AddComponent<PreviewSkin>();
    preview.skeletonGraphic = &graphic;
    // EXPECT is used because an ASSERT returns without a value and cannot stand in a function that
    // returns a reference.
    EXPECT_TRUE(DressPreview(graphic, asset, "Level1"));
    return preview;
  }
  static std::string Playing(const PreviewSkin& preview) {
    const stage::TrackEntry* entry = preview.skeletonGraphic->GetState()->Current();
    // With nothing on the track this gives an empty name, which a comparison can report without
    // touching a null entry.
    return entry != nullptr ? entry->AnimationName() : "";
  }
  // Plays the current animation to its end.
  static void Finish(const PreviewSkin& preview) { preview.skeletonGraphic->GetState()->Update(1.0F); }

  SkinPreviewSkeletons skeletons_;
};

// Knight has Walk and Run (Run is preferred), Idle, Working1 before Shot, and Slash2 before Slash.
TEST_F(PreviewSkinTest, StepsCycleThroughTheGroupsPlayingEachGroupsFirstExistingName) {
  PreviewSkin& preview = Preview("Skeletons/Knight");
  preview.StartToLoopAnimation();
  std::vector<std::string> played;
  for (int step = 0; step < 5; ++step) {
    played.push_back(Playing(preview));
    Finish(preview);
  }
  EXPECT_EQ(played, (std::vector<std::string>{"Run", "Idle", "Working1", "Slash2", "Run"}));
}

TEST_F(PreviewSkinTest, Working1StartsAFifthOfASecondIn) {
  PreviewSkin& preview = Preview("Skeletons/Knight");
  preview.StartToLoopAnimation();
  // The first completion leads from Run to Idle, the second from Idle to Working1.
  Finish(preview);
  Finish(preview);
  ASSERT_EQ(Playing(preview), "Working1");
  EXPECT_FLOAT_EQ(preview.skeletonGraphic->GetState()->Current()->TrackTime(), 0.2F);
}

TEST_F(PreviewSkinTest, AGroupWithoutAnyAnimationStopsTheLoop) {
  PreviewSkin& preview = Preview("Skeletons/Still");
  preview.StartToLoopAnimation();
  EXPECT_EQ(Playing(preview), "Run");
  Finish(preview);
  // The skeleton has nothing for the second group: the step has moved to 1, but the finished Run
  // stays on the track. A further update completes nothing new, so the step stays there.
  EXPECT_EQ(preview.Step(), 1U);
  EXPECT_EQ(Playing(preview), "Run");
  EXPECT_TRUE(preview.skeletonGraphic->GetState()->Current()->IsComplete());
  Finish(preview);
  EXPECT_EQ(preview.Step(), 1U);
}

// A new dressing makes a new state: the old one's completions no longer move the loop.
TEST_F(PreviewSkinTest, RedressingKeepsTheStepAndListensOnlyToTheNewState) {
  PreviewSkin& preview = Preview("Skeletons/Knight");
  preview.StartToLoopAnimation();
  Finish(preview);
  ASSERT_TRUE(DressPreview(*preview.skeletonGraphic, "Skeletons/Knight", "Level2"));
  preview.StartToLoopAnimation();
  // The step was 1 before the redressing, so the loop resumes with Idle and not with Run.
  EXPECT_EQ(Playing(preview), "Idle");
  Finish(preview);
  // One completion moves the step from 1 to 2; a completion counted twice would move it further.
  EXPECT_EQ(preview.Step(), 2U);
}

// Keeps only warnings and anything more severe, so ordinary log lines do not disturb the count.
class WarningSink final : public stage::ILogSink {
 public:
  void Write(const stage::LogRecord& record) override {
    if (record.level >= stage::LogLevel::Warning) lines.push_back(record.text);
  }
  std::vector<std::string> lines;
};

TEST_F(PreviewSkinTest, AMissingSkinIsWornAsTheDefaultSkinWithOneLogLine) {
  PreviewSkin& preview = Preview("Skeletons/Knight");
  const auto sink = std::make_shared<WarningSink>();
  stage::Log::AddSink(sink);
  const bool dressed = DressPreview(*preview.skeletonGraphic, "Skeletons/Knight", "Level9");
  // Removed before the first ASSERT, since a failing one leaves the test at once and the sink
  // would stay registered.
  stage::Log::RemoveSink(sink);
  ASSERT_TRUE(dressed);
  ASSERT_EQ(sink->lines.size(), 1U);
  EXPECT_NE(sink->lines[0].find("Level9"), std::string::npos);
  EXPECT_EQ(preview.skeletonGraphic->GetSkeleton()->SkinName(), "default");
  // A later dressing with a skin that exists wears it, so the fallback to the default does not
  // stick.
  ASSERT_TRUE(DressPreview(*preview.skeletonGraphic, "Skeletons/Knight", "Level2"));
  EXPECT_EQ(preview.skeletonGraphic->GetSkeleton()->SkinName(), "Level2");
}

}  // namespace
}  // namespace Varnhold::Dialog::Testing
