// A live skeleton over shared data: the current local pose of every bone and slot, their world
// transforms (skeleton space, y up), the active skin and the time scale its player applies. A pose
// given by PoseFrom is worked out on the first read or change after it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "stage/anim/SkeletonData.h"
#include "stage/core/Affine2D.h"

namespace stage {

struct BonePose {
  Vector2 position;
  float rotationDegrees = 0.0F;
  Vector2 scale{1.0F, 1.0F};
  // Skeleton space; valid after UpdateWorldTransform.
  Affine2D world;
};

struct SlotPose {
  Color color = Color::White;
  std::string attachmentName;
  // Resolved through the skin, then the default skin; null when nothing shows.
  const Attachment* attachment = nullptr;
};

class Skeleton final {
 public:
  explicit Skeleton(std::shared_ptr<const SkeletonData> data);

  [[nodiscard]] const SkeletonData& Data() const { return *data_; }
  [[nodiscard]] const std::shared_ptr<const SkeletonData>& DataPointer() const { return data_; }
  // Rebuilds the instance over other data. The skin is kept by name when the new data has it,
  // otherwise the default skin is worn (and that is logged); the time scale is kept.
  void SetData(std::shared_ptr<const SkeletonData> data);

  // false, logged, and the current skin kept when the data has no skin of that name.
  bool SetSkin(std::string_view name);
  // "default" until a skin is set.
  [[nodiscard]] const std::string& SkinName() const { return skinName_; }

  // 0 freezes playback; negative values are treated as 0.
  [[nodiscard]] float TimeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = scale > 0.0F ? scale : 0.0F; }

  [[nodiscard]] std::vector<BonePose>& Bones() {
    Settle();
    return bones_;
  }
  [[nodiscard]] const std::vector<BonePose>& Bones() const {
    Settle();
    return bones_;
  }
  [[nodiscard]] std::vector<SlotPose>& Slots() {
    Settle();
    return slots_;
  }
  [[nodiscard]] const std::vector<SlotPose>& Slots() const {
    Settle();
    return slots_;
  }
  // An empty name hides the slot; a name no skin holds also shows nothing.
  void SetAttachment(int slot, std::string_view name);

  void SetToSetupPose();
  void UpdateWorldTransform();
  // The pose of `animation` (of `owner`'s data) at `timeSeconds` over the setup pose, as
  // SetToSetupPose, Animation::Apply and UpdateWorldTransform give it. It is worked out when the
  // pose is next read or changed: players pose every frame, and headless battles never look.
  void PoseFrom(const SkeletonData& owner, const Animation& animation, float timeSeconds);

 private:
  [[nodiscard]] const Attachment* Resolve(int slot, std::string_view name) const;
  // Works out a pose left for later; a no-op when none is.
  void Settle() const {
    if (pendingAnimation_ != nullptr) SettleNow();
  }
  void SettleNow() const;

  std::shared_ptr<const SkeletonData> data_;
  const Skin* skin_ = nullptr;
  std::string skinName_ = SkeletonData::kDefaultSkin;
  float timeScale_ = 1.0F;
  std::vector<BonePose> bones_;
  std::vector<SlotPose> slots_;
  // Set by PoseFrom only; it belongs to data_, which holds it until SetData drops it.
  const Animation* pendingAnimation_ = nullptr;
  float pendingSeconds_ = 0.0F;
};

}  // namespace stage
