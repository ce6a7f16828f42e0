// Whole-file reads for the stand-ins' own files.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace stage::sdk {

// The file's bytes, or nothing when it cannot be opened.
[[nodiscard]] std::optional<std::string> ReadFileText(const std::filesystem::path& path);

}  // namespace stage::sdk
