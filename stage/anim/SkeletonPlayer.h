// What the world component and the UI widget share: the skeleton data, the live skeleton, its
// animation state and the mesh that draws it. Advance plays the state by dt times the skeleton's
// time scale and poses the skeleton.
#pragma once

#include <memory>
#include <string_view>

#include "stage/anim/AnimationState.h"
#include "stage/anim/Skeleton.h"
#include "stage/anim/SkeletonMesh.h"
#include "stage/base/Result.h"

namespace stage {

class SkeletonPlayer {
 public:
  // Loads through SkeletonDataCache; on failure the error is logged and returned, and the
  // player keeps what it had.
  Status SetSkeletonDataPath(std::string_view path);
  // Swaps the data: the skeleton is rebuilt (skin kept by name where the new data has it) and the
  // track cleared; listeners of the state stay.
  void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
  // Rebuilds the skeleton from its data; with overwrite the state is new and old listeners are gone.
  void Initialize(bool overwrite);

  [[nodiscard]] bool Valid() const { return skeleton_ != nullptr; }
  // Null until data is set.
  [[nodiscard]] Skeleton* GetSkeleton() const { return skeleton_.get(); }
  [[nodiscard]] AnimationState* GetState() const { return state_.get(); }

  // false (and logged) without data or when the skin is missing.
  bool SetSkin(std::string_view name);
  [[nodiscard]] float TimeScale() const;
  void SetTimeScale(float scale);

  void Advance(float dtSeconds);

  // A multiplier on every slot's colour.
  [[nodiscard]] const Color& Tint() const { return mesh_.tint; }
  void SetTint(const Color& tint) { mesh_.tint = tint; }

 protected:
  SkeletonPlayer() = default;
  // A copy plays the same data in the same skin from its setup pose, with a state of its own
  // (no listeners, nothing playing).
  SkeletonPlayer(const SkeletonPlayer& other);
  SkeletonPlayer& operator=(const SkeletonPlayer&) = delete;
  ~SkeletonPlayer();

  [[nodiscard]] SkeletonMesh& Mesh() { return mesh_; }
  [[nodiscard]] const SkeletonMesh& Mesh() const { return mesh_; }

 private:
  std::unique_ptr<Skeleton> skeleton_;
  // Shared so an update keeps its state alive when a handler rebuilds the player mid-update.
  std::shared_ptr<AnimationState> state_;
  SkeletonMesh mesh_;
};

}  // namespace stage
