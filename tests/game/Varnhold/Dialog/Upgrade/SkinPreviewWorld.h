// Hand-written skeletons for the skin previews, in a generated-skeletons folder of their own:
// "Skeletons/Knight" has the tiers Level0 to Level3 and one animation of each preview group,
// "Skeletons/Still" has only a run.
#pragma once

#include <filesystem>
#include <string>

namespace Varnhold::Dialog::Testing {

class SkinPreviewSkeletons final {
 public:
  SkinPreviewSkeletons();
  ~SkinPreviewSkeletons();
  SkinPreviewSkeletons(const SkinPreviewSkeletons&) = delete;
  SkinPreviewSkeletons& operator=(const SkinPreviewSkeletons&) = delete;

 private:
  std::filesystem::path root_;
  std::filesystem::path previous_;
};

}  // namespace Varnhold::Dialog::Testing
