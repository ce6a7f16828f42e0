// The persistent UI root: the one canvas kept across scenes, where services that belong to no
// screen (the advertising wait dialog) put their windows.
#pragma once

#include "stage/core/Component.h"
#include "stage/core/Handle.h"
#include "stage/ui/Canvas.h"

namespace Varnhold::UI {

class VarnholdUI final : public stage::ComponentOf<VarnholdUI> {
 public:
  stage::Handle<stage::Canvas> m_Canvas;

  // Empty until a root has been created, and once it is destroyed.
  [[nodiscard]] static VarnholdUI* Instance() { return instance_.Get(); }
  // Null without a live root (or when the root has no canvas).
  [[nodiscard]] static stage::Canvas* Canvas();
  [[nodiscard]] static stage::Transform* Transform();

 protected:
  void OnCreate() override;

 private:
  static inline stage::Handle<VarnholdUI> instance_;
};

}  // namespace Varnhold::UI
