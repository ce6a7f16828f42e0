// The game's clock for economy event ids: milliseconds since 1970-01-01 00:00 UTC, read from the
// engine's injectable calendar clock.
#pragma once

#include <cstdint>

namespace Varnhold::Analytics {

class Time final {
 public:
  Time() = delete;

  [[nodiscard]] static std::int64_t Milliseconds();
};

}  // namespace Varnhold::Analytics
