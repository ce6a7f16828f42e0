/*
 * Turns JSON text into a flat map of key to text, or into a SourceError that says why it could
 * not.
 */
#include "stage/sdk/RemoteConfigSource.h"

#include "stage/base/Json.h"
#include "stage/sdk/FileText.h"

namespace stage::sdk {

std::variant<RemoteValues, SourceError> ParseRemoteConfigSource(std::string_view text) {
  const auto document = Json::parse(text, nullptr, false);
  if (document.is_discarded()) return SourceError{"the file is not valid JSON"};
  if (!document.is_object()) return SourceError{"the top level is not an object"};
  RemoteValues values;
  for (const auto& [key, value] : document.items()) {
    // One null rejects the whole text, so a caller gets all the members or none of them.
    if (value.is_null()) return SourceError{"the value of \"" + key + "\" is null"};
    // {"a":"x","b":3} gives a=x and b=3; the text x loses its JSON quotes.
    values.emplace(key, value.is_string() ? value.get<std::string>()
                                          : DumpCompact(value));
  }
  return values;
}

std::variant<RemoteValues, SourceError> ReadRemoteConfigSource(const std::filesystem::path& path) {
  if (path.empty()) return SourceError{"no remote-config file is set"};
  const auto text = ReadFileText(path);
  if (!text) return SourceError{"cannot read " + path.string()};
  return ParseRemoteConfigSource(*text);
}

}  // namespace stage::sdk
