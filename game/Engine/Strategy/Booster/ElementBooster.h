// One effect of a booster, as the booster table lists it.
#pragma once

#include <cstdint>
#include <string>

namespace Engine::Strategy::Booster {

struct ElementBooster {
  // The effect's "id" text ("damage", "provider", ...).
  std::string Id;
  // The unit kind the effect is for.
  std::string Target;
  std::int32_t Amount = 0;
  // Seconds of battle time a timed effect lasts.
  std::int32_t TimeEffect = 0;
};

}  // namespace Engine::Strategy::Booster
