// Assembles each skeleton of the catalogue, checks it with the runtime's own loader (every
// animation that lands a blow must carry "hit"), and writes it as "<name>.json".
#pragma once

#include <filesystem>
#include <string>

#include "tools/skelgen/Catalogue.h"
#include "tools/skelgen/Shapes.h"

namespace skelgen {

class SkeletonWriter final {
 public:
  [[nodiscard]] static Json Build(const SkeletonSpec& entry);
  // The error text, or empty when the skeleton loads and every blow has its "hit".
  [[nodiscard]] static std::string Check(const SkeletonSpec& entry, const Json& skeleton);
  // false with the reason in `error` when the file cannot be written.
  [[nodiscard]] static bool Write(const std::filesystem::path& file, const Json& skeleton, std::string& error);
};

}  // namespace skelgen
