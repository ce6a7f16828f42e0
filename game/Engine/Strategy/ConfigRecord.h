// Reads a configuration record from its current text, falling back to the built-in default text
// when the current one does not pass the record's checks, so one bad remote value never leaves a
// battle without its rules.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "Varnhold/Manager/Config/ConfigManager.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "stage/base/Log.h"
#include "stage/base/Result.h"

namespace Engine::Strategy {

template <typename Record>
using RecordParser = stage::Result<Record> (*)(std::string_view);

// The default is only loaded when the current text fails.
template <typename Record>
[[nodiscard]] Record ParseOrDefault(std::string_view key, std::string_view text,
                                    const std::function<std::string()>& defaultText, RecordParser<Record> parse) {
  auto parsed = parse(text);
  if (parsed) return std::move(parsed).Value();
  stage::Log::Error("The configuration \"" + std::string(key) + "\" is not usable (" + parsed.Error() +
                    "); the built-in default is used");
  auto fallback = parse(defaultText());
  // The defaults ship with the game; a broken one is a build fault, not a player's problem.
  if (!fallback) throw std::logic_error("The built-in default of \"" + std::string(key) + "\" is broken: " + fallback.Error());
  return std::move(fallback).Value();
}

// The text asset registered as the key's built-in default; throws std::logic_error for a key
// without one.
[[nodiscard]] std::string BuiltInDefaultText(std::string_view key);

// The record as the registered configuration service holds it now.
template <typename Record>
[[nodiscard]] Record ReadConfigRecord(std::string_view key, RecordParser<Record> parse) {
  using Varnhold::Manager::ConfigManager;
  const std::string text = Varnhold::Manager::ServiceLocator::Resolve<ConfigManager>().GetString(std::string(key));
  return ParseOrDefault<Record>(key, text, [key] { return BuiltInDefaultText(key); }, parse);
}

}  // namespace Engine::Strategy
