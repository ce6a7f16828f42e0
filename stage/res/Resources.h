// Assets by relative path under one root: text assets ("Configs/..."), and the files other
// loaders (sprites, audio, skeletons) open. Paths come from data, so they are checked to stay
// inside the root; a missing or refused resource is an error value, never a crash.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "stage/base/Result.h"

namespace stage {

class Resources final {
 public:
  // SetRoot's directory, else $VARNHOLD_ASSETS, else the repository's assets directory.
  [[nodiscard]] static std::filesystem::path Root();
  // An empty path removes the override.
  static void SetRoot(std::filesystem::path root);

  // Refuses empty paths, absolute paths, empty or ".." segments, backslashes and NUL bytes.
  [[nodiscard]] static Status CheckPath(std::string_view path);

  // The file for `path`: as given, else with each extension (".png") appended, in order.
  [[nodiscard]] static Result<std::filesystem::path> Resolve(std::string_view path,
                                                             std::span<const std::string_view> extensions);
  [[nodiscard]] static Result<std::filesystem::path> Resolve(std::string_view path,
                                                             std::initializer_list<std::string_view> extensions = {});

  // A text asset, found as given, then with ".json", then ".txt"; a UTF-8 byte order mark is dropped.
  [[nodiscard]] static Result<std::string> LoadText(std::string_view path);
};

}  // namespace stage
