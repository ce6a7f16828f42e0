#include "stage/anim/Skeleton.h"

#include <fmt/format.h>
#include <utility>

#include "stage/base/Log.h"

namespace stage {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) { SetData(std::move(data)); }

void Skeleton::SetData(std::shared_ptr<const SkeletonData> data) {
  // Everything below is rebuilt from the new data: a pose left for later would only be undone.
  pendingAnimation_ = nullptr;
  data_ = std::move(data);
  bones_.assign(data_->Bones().size(), {});
  // Fresh slots show nothing, so the setup pose below resolves every attachment in the new data.
  slots_.assign(data_->Slots().size(), {});
  skin_ = data_->FindSkin(skinName_);
  if (skin_ == nullptr) {
    Log::Warning(fmt::format("Skeleton {}: no skin \"{}\", wearing \"{}\"", data_->Source(), skinName_,
                             SkeletonData::kDefaultSkin));
    skin_ = &data_->DefaultSkin();
    skinName_ = SkeletonData::kDefaultSkin;
  }
  SetToSetupPose();
  UpdateWorldTransform();
}

bool Skeleton::SetSkin(std::string_view name) {
  const Skin* skin = data_->FindSkin(name);
  if (skin == nullptr) {
    Log::Warning(fmt::format("Skeleton {}: no skin \"{}\"", data_->Source(), name));
    return false;
  }
  Settle();
  skin_ = skin;
  skinName_ = std::string(name);
  // Slots keep what they show by name; the new skin decides how it looks.
  for (std::size_t i = 0; i < slots_.size(); ++i)
    slots_[i].attachment = Resolve(static_cast<int>(i), slots_[i].attachmentName);
  return true;
}

void Skeleton::SetAttachment(int slot, std::string_view name) {
  Settle();
  SlotPose& pose = slots_[static_cast<std::size_t>(slot)];
  if (pose.attachmentName == name) return;
  pose.attachmentName = std::string(name);
  pose.attachment = Resolve(slot, name);
}

const Attachment* Skeleton::Resolve(int slot, std::string_view name) const {
  if (name.empty()) return nullptr;
  if (const Attachment* found = skin_->Find(slot, name)) return found;
  return data_->DefaultSkin().Find(slot, name);
}

void Skeleton::SetToSetupPose() {
  Settle();
  for (std::size_t i = 0; i < bones_.size(); ++i) {
    const BoneData& setup = data_->Bones()[i];
    bones_[i].position = setup.position;
    bones_[i].rotationDegrees = setup.rotationDegrees;
    bones_[i].scale = setup.scale;
  }
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    const SlotData& setup = data_->Slots()[i];
    slots_[i].color = setup.color;
    // Runs every frame: a slot already showing its setup attachment is not looked up again.
    SetAttachment(static_cast<int>(i), setup.attachment);
  }
}

void Skeleton::UpdateWorldTransform() {
  Settle();
  // Parents precede their children in the data, so one pass in order suffices.
  for (std::size_t i = 0; i < bones_.size(); ++i) {
    BonePose& bone = bones_[i];
    const Affine2D local = Affine2D::FromTrs(bone.position, bone.rotationDegrees, bone.scale);
    const int parent = data_->Bones()[i].parent;
    bone.world = parent < 0 ? local : bones_[static_cast<std::size_t>(parent)].world * local;
  }
}

void Skeleton::PoseFrom(const SkeletonData& owner, const Animation& animation, float timeSeconds) {
  pendingAnimation_ = &animation;
  pendingSeconds_ = timeSeconds;
  // Another data's animation is not held by this skeleton: it poses at once.
  if (&owner != data_.get()) SettleNow();
}

void Skeleton::SettleNow() const {
  // Only a skeleton that PoseFrom was called on, so never a const one, has a pose to work out.
  auto& self = const_cast<Skeleton&>(*this);
  const Animation& animation = *std::exchange(self.pendingAnimation_, nullptr);
  self.SetToSetupPose();
  animation.Apply(self, pendingSeconds_);
  self.UpdateWorldTransform();
}

}  // namespace stage
