// A label that counts the time since it started, one real second at a time: "00:01:05s".
#pragma once

#include "stage/base/TimeSpan.h"
#include "stage/core/Component.h"
#include "stage/core/Handle.h"
#include "stage/ui/Text.h"

namespace Varnhold::UI {

class TimeCounter final : public stage::ComponentOf<TimeCounter> {
 public:
  // Set in the template.
  stage::Handle<stage::Text> timeText;

  [[nodiscard]] stage::TimeSpan Elapsed() const { return elapsed_; }

 protected:
  void OnStart() override;

 private:
  void Tick();

  stage::TimeSpan elapsed_{};
};

}  // namespace Varnhold::UI
