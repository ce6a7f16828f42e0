// The animated objects that are not line-drawn figures: the statue, the gold mine, the catapult and
// the spell effects. Each returns a whole skeleton object of the format.
#pragma once

#include <string>
#include <vector>

#include "tools/skelgen/Shapes.h"

namespace skelgen {

class Props final {
 public:
  [[nodiscard]] static Json Statue(const std::vector<std::string>& skins);
  [[nodiscard]] static Json Mine();
  [[nodiscard]] static Json Catapult(const std::vector<std::string>& skins);
  [[nodiscard]] static Json MagicEffect(const std::vector<std::string>& skins);
  [[nodiscard]] static Json HealingEffect(const std::vector<std::string>& skins);
};

}  // namespace skelgen
