// The view toggle of the battle screen: zooms the camera out to see more of the battlefield and
// back, shrinking the background with it, and tells the level scene the pan target's scroll
// limits of each view. Always available.
#pragma once

#include <functional>
#include <string>

#include "stage/core/Component.h"
#include "stage/core/Handle.h"
#include "stage/core/Vector.h"
#include "stage/render/CameraRig.h"
#include "stage/ui/Image.h"
#include "stage/ui/RectTransform.h"

namespace Varnhold::UI {

class ViewButton final : public stage::ComponentOf<ViewButton> {
 public:
  // How far the zoomed-out view narrows each scroll limit, in world units.
  static constexpr float OffsetX = 9.0F;
  static constexpr double Duration = 0.1;
  static constexpr float kNormalSize = 5.0F;
  static constexpr float kZoomedOutSize = 10.0F;

  using LimitsCallback = std::function<void(float minX, float maxX)>;

  // Set in the scene.
  stage::Handle<stage::Image> buttonImage;
  std::string eyeOpen;
  std::string eyeClose;
  stage::Handle<stage::Object> remainPanel;

  // Once the battle is built, with its scroll limits; the background panel is optional (a
  // background drawn in the world needs no shrinking: the wider view shows more of it).
  void Init(stage::CameraRig& rig, float minX, float maxX, stage::RectTransform* background, LimitsCallback viewOn,
            LimitsCallback viewOff);
  // Bound to the toggle's value.
  void OnToggle(bool on);
  void OnPointerDown();
  void OnPointerUp();
  void PanToMin();
  void PanToMax();

  [[nodiscard]] bool IsOn() const { return isOn_; }

 private:
  void Tell(const LimitsCallback& callback) const;
  void PanTo(float x);
  void ScaleBackground(float scale, stage::Vector3 localPosition) const;

  float posY_ = 0.0F;
  float minX_ = 0.0F;
  float maxX_ = 0.0F;
  stage::Handle<stage::CameraRig> rig_;
  stage::Handle<stage::Object> panTarget_;
  LimitsCallback viewOnCallback_;
  LimitsCallback viewOffCallback_;
  stage::Handle<stage::RectTransform> background_;
  stage::Vector3 backgroundPos_;
  bool isOn_ = false;
};

}  // namespace Varnhold::UI
