// Skeleton data by resource path ("Skeletons/Sword"), read once and shared. A path is looked for
// under the resource root first (hand-made skeletons win); a "Skeletons/..." path is then looked
// for in the folder the build generates placeholder skeletons into ("Sword.json" there). Failures are returned, not
// cached, and never thrown.
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "stage/anim/SkeletonData.h"
#include "stage/base/Result.h"

namespace stage {

class SkeletonDataCache final {
 public:
  static constexpr const char* kPrefix = "Skeletons/";

  [[nodiscard]] static Result<std::shared_ptr<const SkeletonData>> Load(std::string_view path);

  // Where generated skeletons are read from; the build's folder until told otherwise, and
  // nothing when the build defines none. An empty path removes the folder.
  static void SetGeneratedRoot(std::filesystem::path root);
  [[nodiscard]] static const std::filesystem::path& GeneratedRoot();
  // Drops every cached entry (tests, and a run that swaps the asset folders).
  static void Clear();
};

}  // namespace stage
