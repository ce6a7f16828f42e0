// The time-spent conversions: kept across scenes, it sends the 10 to 30 minute conversions as
// the app's running time passes them, once per run.
#pragma once

#include <array>
#include <cstdint>

#include "stage/core/Component.h"

namespace Varnhold::Manager {

class ConversionTimeSpend final : public stage::ComponentOf<ConversionTimeSpend> {
 public:
  static constexpr std::array<std::int32_t, 5> TrackingTimes{600, 900, 1200, 1500, 1800};

  // Starts the routine; a second call while it runs does nothing.
  void Initialize();

 protected:
  void OnCreate() override;

 private:
  [[nodiscard]] stage::Routine Track();

  stage::RoutineHandle routine_;
};

}  // namespace Varnhold::Manager
