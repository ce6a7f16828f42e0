/*
 * Writes two small skeleton files into a temporary folder and points the process-wide skeleton
 * cache at that folder for as long as a SkinPreviewSkeletons object lives. The constructor writes
 * the files before it switches the root, and the destructor puts the former root back before it
 * deletes the folder. The object has to be created inside a running test, because the folder name
 * is built from that test's name.
 */
#include "SkinPreviewWorld.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "stage/anim/SkeletonDataCache.h"

namespace Varnhold::Dialog::Testing {
namespace {

// The skins fill the same slot with the same circle, so the colour alone tells which one is
// applied.
constexpr const char* kKnight = R"({
  "bones": [{"name": "root"}],
  "slots": [{"name": "body", "bone": "root", "attachment": "body"}],
  "skins": {
    "default": {"body": {"body": {"type": "circle", "radius": 0.5, "color": "0000ff"}}},
    "Level0": {"body": {"body": {"type": "circle", "radius": 0.5, "color": "ff0000"}}},
    "Level1": {"body": {"body": {"type": "circle", "radius": 0.5, "color": "00ff00"}}},
    "Level2": {"body": {"body": {"type": "circle", "radius": 0.5, "color": "ffff00"}}},
    "statue3": {"body": {"body": {"type": "circle", "radius": 0.5, "color": "ffffff"}}}
  },
  "animations": {
    "Walk": {"duration": 1}, "Run": {"duration": 1}, "Idle": {"duration": 1},
    "Working1": {"duration": 1}, "Shot": {"duration": 1}, "Slash2": {"duration": 1}, "Slash": {"duration": 1}
  }
})";

constexpr const char* kStill = R"({
  "bones": [{"name": "root"}],
  "skins": {"default": {}},
  "animations": {"Run": {"duration": 1}}
})";

}  // namespace

SkinPreviewSkeletons::SkinPreviewSkeletons() {
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  // The process id keeps test processes that run side by side out of each other's folder.
  root_ = std::filesystem::path(::testing::TempDir()) /
          ("skin-preview-" + std::string(test->name()) + "-" + std::to_string(::getpid()));
  std::filesystem::create_directories(root_);
  std::ofstream(root_ / "Knight.json") << kKnight;
  std::ofstream(root_ / "Still.json") << kStill;
  // The former root has to be read before SetGeneratedRoot replaces it, or the destructor could
  // not restore it.
  previous_ = stage::SkeletonDataCache::GeneratedRoot();
  stage::SkeletonDataCache::Clear();
  stage::SkeletonDataCache::SetGeneratedRoot(root_);
}

SkinPreviewSkeletons::~SkinPreviewSkeletons() {
  stage::SkeletonDataCache::SetGeneratedRoot(previous_);
  stage::SkeletonDataCache::Clear();
  std::filesystem::remove_all(root_);
}

}  // namespace Varnhold::Dialog::Testing
