// Reading skeleton files: every malformed part is refused with a message that names the file and
// the place; loading by resource path is cached, confined to the asset folders, and prefers
// hand-made files over generated ones.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "AnimTestSupport.h"
#include "stage/anim/SkeletonDataCache.h"
#include "stage/res/Resources.h"

namespace stage {
namespace {

// The name becomes the suffix of the test, so it must be unique and hold only letters, digits and
// underscores. The message is a fragment to look for in the error, not the whole text. The
// pointers refer to string literals, which live as long as the program.
struct BadCase {
  const char* name;
  const char* json;
  const char* message;
};

class BadSkeletonTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadSkeletonTest, IsRefusedWithTheReason) {
  const auto data = SkeletonData::Parse(std::string_view(GetParam().json), "Skeletons/Bad");
  ASSERT_FALSE(data);
  // The source name and the reason are searched for separately, so the words between them may
  // change without breaking the cases.
  EXPECT_NE(data.Error().find("Skeletons/Bad"), std::string::npos) << data.Error();
  EXPECT_NE(data.Error().find(GetParam().message), std::string::npos) << data.Error();
}

constexpr const char* kBone = R"("bones": [{"name": "root"}])";

// Each case breaks one rule, so that its own message is the one reported. Parents must stand
// earlier in the list than their children, and only the first bone may lack one. The mesh has
// three vertices, which allows the indices 0 to 2, so 3 is the first one out of range. Two points
// are one too few for a polygon. An animation may only raise events the file has declared. A new
// case should likewise be valid except for the one thing it tests.
INSTANTIATE_TEST_SUITE_P(
    Files, BadSkeletonTest,
    ::testing::Values(
        BadCase{"NotJson", "{\"bones\": [", "parse"}, BadCase{"NoBones", "{}", "missing \"bones\""},
        BadCase{"UnknownParent", R"({"bones": [{"name": "root"}, {"name": "arm", "parent": "hand"}]})",
                "bone 1: parent \"hand\" is not an earlier bone"},
        BadCase{"TwoRoots", R"({"bones": [{"name": "root"}, {"name": "other"}]})", "only the first bone"},
        BadCase{"DuplicateBone", R"({"bones": [{"name": "root"}, {"name": "root", "parent": "root"}]})",
                "duplicate bone \"root\""},
        BadCase{"NumberAsText", R"({"bones": [{"name": "root", "x": "1"}]})", "\"x\" must be a number"},
        BadCase{"SlotOnUnknownBone", R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "arm"}]})",
                "slot 0: unknown bone \"arm\""},
        BadCase{"BadColour",
                R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root", "color": "red"}]})",
                "colour \"red\""},
        BadCase{"UnknownAttachmentType",
                R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root"}],
                    "skins": {"default": {"s": {"a": {"type": "sprite"}}}}})",
                "attachment \"a\": unknown attachment type \"sprite\""},
        BadCase{"ThinPolygon",
                R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root"}],
                    "skins": {"default": {"s": {"a": {"type": "polygon", "points": [0, 0, 1, 1]}}}}})",
                "at least three points"},
        BadCase{"MeshIndexOutOfRange",
                R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root"}],
                    "skins": {"default": {"s": {"a": {"type": "mesh", "texture": "T", "vertices": [0, 0, 1, 0, 0, 1],
                    "uvs": [0, 0, 1, 0, 0, 1], "triangles": [0, 1, 3]}}}}})",
                "triangle index out of range"},
        BadCase{"SkinOnUnknownSlot", R"({"bones": [{"name": "root"}], "skins": {"Enemy": {"s": {}}}})",
                "skin \"Enemy\": unknown slot \"s\""},
        BadCase{
            "TimelineOnUnknownBone",
            R"({"bones": [{"name": "root"}], "animations": {"Idle": {"bones": {"leg": {"rotate": [{"time": 0}]}}}}})",
            "animation \"Idle\" bone \"leg\": no such bone"},
        BadCase{"KeysOutOfOrder",
                R"({"bones": [{"name": "root"}], "animations": {"Idle": {"bones": {"root": {"rotate":
                    [{"time": 1, "angle": 0}, {"time": 0.5, "angle": 1}]}}}}})",
                "rotate key 1: key times must be positive and in order"},
        BadCase{"UnknownCurve",
                R"({"bones": [{"name": "root"}], "animations": {"Idle": {"bones": {"root": {"rotate":
                    [{"time": 0, "curve": "bezier"}]}}}}})",
                "unknown curve \"bezier\""},
        BadCase{
            "UndeclaredEvent",
            R"({"bones": [{"name": "root"}], "animations": {"Attack": {"events": [{"time": 0.3, "name": "hit"}]}}})",
            "undeclared event \"hit\""}),
    [](const ::testing::TestParamInfo<BadCase>& info) { return info.param.name; });

TEST(SkeletonDataTest, ReadsBonesSlotsSkinsAndAnimations) {
  const auto data = testing::FixtureData();
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->Bones().size(), 3U);
  // Parents are kept as indices into the same list, so the third bone hangs from the second.
  EXPECT_EQ(data->Bones()[2].parent, 1);
  EXPECT_FLOAT_EQ(data->Bones()[1].rotationDegrees, 90.0F);
  EXPECT_EQ(data->FindSlot("hand"), 1);
  ASSERT_NE(data->FindSkin("Enemy"), nullptr);
  // The override is partial: a slot that a skin leaves out has no entry in it, and the lookup on
  // the skin itself doesn't fall back to the default one.
  EXPECT_EQ(data->FindSkin("Enemy")->Find(1, "fist"), nullptr) << "the enemy skin only overrides the body";
  EXPECT_EQ(data->DefaultSkin().name, "default");
  const Attachment* line = data->DefaultSkin().Find(1, "open");
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->GetKind(), Attachment::Kind::Line);
  // A line is stored as triangles like the other shapes, so its indices must come in groups of
  // three.
  EXPECT_EQ(line->Indices().size() % 3, 0U);
  EXPECT_TRUE(data->HasEvent("hit"));
  ASSERT_NE(data->FindAnimation("Victory"), nullptr);
  EXPECT_EQ(data->FindAnimation("Victory")->Events().size(), 3U);
  // Found by name whatever the order of the file; a near miss finds nothing.
  for (const Animation& animation : data->Animations()) EXPECT_EQ(data->FindAnimation(animation.Name()), &animation);
  // The near misses are cut short ("Idl"), too long ("Attack2", "Idle " with a space) or sort
  // after the fixture's names ("Zzz"). A search that settles for the nearest neighbour, or reads
  // past the end of the list, would be caught by one of them.
  for (const char* missing : {"", "A", "Attack2", "Idl", "Idle ", "Zzz"})
    EXPECT_EQ(data->FindAnimation(missing), nullptr);
}

// Both search folders are global settings, so each test points them at a tree of its own and puts
// the generated one back afterwards.
class SkeletonDataCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // One folder per test and process: ctest runs these tests in parallel.
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    root_ = std::filesystem::path(::testing::TempDir()) /
            ("anim-cache-test-" + std::string(test->name()) + "-" + std::to_string(::getpid()));
    // Process numbers are used again over time, so a folder left by an aborted run may have this
    // very name. It is emptied before the new folders are made.
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_ / "assets" / "Skeletons");
    std::filesystem::create_directories(root_ / "generated");
    Resources::SetRoot(root_ / "assets");
    // Must be read before the next line replaces it, as TearDown restores this value.
    previousGenerated_ = SkeletonDataCache::GeneratedRoot();
    SkeletonDataCache::SetGeneratedRoot(root_ / "generated");
  }
  void TearDown() override {
    // The global folders are pointed elsewhere before the tree is deleted, so they never name a
    // folder that is gone.
    Resources::SetRoot({});
    SkeletonDataCache::SetGeneratedRoot(previousGenerated_);
    std::filesystem::remove_all(root_);
  }
  // The path is relative to the test's own root, and its folder must already exist. The stream is
  // a temporary that closes at the end of the statement, so the text is on disk before the next
  // load.
  void Write(const std::filesystem::path& file, const std::string& text) const { std::ofstream(root_ / file) << text; }

  std::filesystem::path root_;
  std::filesystem::path previousGenerated_;
};

TEST_F(SkeletonDataCacheTest, LoadsOnceAndSharesTheData) {
  // The generated root stands in for the "Skeletons" folder itself: generated/Unit.json is loaded
  // as "Skeletons/Unit", whereas a hand-made file keeps the folder in its path under assets.
  Write("generated/Unit.json", R"({"bones": [{"name": "root"}], "animations": {"Idle": {"duration": 1}}})");
  const auto first = SkeletonDataCache::Load("Skeletons/Unit");
  ASSERT_TRUE(first) << first.Error();
  // The data remembers the resource path it was asked for, not the file on disk.
  EXPECT_EQ(first.Value()->Source(), "Skeletons/Unit");
  // With the file gone, the second load can only succeed from memory, and the equal pointers below
  // show that the data is shared.
  std::filesystem::remove(root_ / "generated/Unit.json");
  const auto second = SkeletonDataCache::Load("Skeletons/Unit");
  ASSERT_TRUE(second);
  EXPECT_EQ(first.Value(), second.Value());
}

TEST_F(SkeletonDataCacheTest, HandMadeFilesWinOverGeneratedOnes) {
  // The two files differ in their number of bones, so the count tells which one was read: 2 for
  // the hand-made file, 1 for the generated one.
  Write("assets/Skeletons/Unit.json", R"({"bones": [{"name": "root"}, {"name": "hand", "parent": "root"}]})");
  Write("generated/Unit.json", R"({"bones": [{"name": "root"}]})");
  const auto data = SkeletonDataCache::Load("Skeletons/Unit");
  ASSERT_TRUE(data) << data.Error();
  EXPECT_EQ(data.Value()->Bones().size(), 2U);
}

TEST_F(SkeletonDataCacheTest, FailuresAreReportedAndNotCached) {
  const auto missing = SkeletonDataCache::Load("Skeletons/Later");
  ASSERT_FALSE(missing);
  EXPECT_NE(missing.Error().find("skeleton \"Skeletons/Later\""), std::string::npos) << missing.Error();
  // The same path failed a moment ago. Had that failure been remembered, the file written now
  // would never be found.
  Write("generated/Later.json", R"({"bones": [{"name": "root"}]})");
  EXPECT_TRUE(SkeletonDataCache::Load("Skeletons/Later"));

  // This file exists and is proper JSON, so the refusal comes from reading the skeleton, and its
  // reason must reach the caller through the cache.
  Write("generated/Broken.json", R"({"bones": []})");
  const auto broken = SkeletonDataCache::Load("Skeletons/Broken");
  ASSERT_FALSE(broken);
  EXPECT_NE(broken.Error().find("needs at least one bone"), std::string::npos) << broken.Error();
}

TEST_F(SkeletonDataCacheTest, PathsThatLeaveTheFoldersAreRefused) {
  // A valid skeleton placed just outside both folders. From assets, "Skeletons/../../secret" leads
  // exactly to it, so a loader that followed the path would succeed and fail the test; with no
  // file there, the refusal would prove nothing.
  Write("secret.json", R"({"bones": [{"name": "root"}]})");
  // Climbing with "..", an absolute path, an empty one and backslashes as separators are each
  // tried, and the trace names the path that got through.
  for (const char* path : {"Skeletons/../../secret", "/etc/passwd", "", "Skeletons\\..\\secret"}) {
    SCOPED_TRACE(path);
    EXPECT_FALSE(SkeletonDataCache::Load(path));
  }
}

}  // namespace
}  // namespace stage
