// The stand-in's remote values: a local JSON file whose top-level members are the keys. Texts
// are kept as they are, numbers and booleans as their JSON text, objects and arrays as compact
// JSON text (so authors can write records as real JSON).
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace stage::sdk {

using RemoteValues = std::map<std::string, std::string>;

struct SourceError {
  std::string reason;
};

[[nodiscard]] std::variant<RemoteValues, SourceError> ParseRemoteConfigSource(std::string_view text);
[[nodiscard]] std::variant<RemoteValues, SourceError> ReadRemoteConfigSource(const std::filesystem::path& path);

}  // namespace stage::sdk
