/*
 * Reads a whole file unchanged, in binary mode.
 */
#include "stage/sdk/FileText.h"

#include <fstream>
#include <sstream>

namespace stage::sdk {

std::optional<std::string> ReadFileText(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream text;
  // An empty file inserts nothing and still returns an empty string, not nullopt.
  text << file.rdbuf();
  return text.str();
}

}  // namespace stage::sdk
