// Every clip the game asks for by name under "Audio/", each with the recipe that synthesises it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/soundgen/Synth.h"

namespace soundgen {

struct ClipRecipe {
  std::string name;
  double lengthSeconds = 0.0;
  std::function<void(Synth&)> build;
};

class Catalogue final {
 public:
  [[nodiscard]] static std::vector<ClipRecipe> All();
};

}  // namespace soundgen
