// Reads a configuration record from its current text, falling back to the built-in default text
// when the current one does not pass the record's checks, so one bad remote value never leaves a
// battle without its rules.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "stage/base/Log.h"
#include "stage/base/Result.h"

namespace Engine::Strategy {

template <typename Record>
[[nodiscard]] Record ParseOrDefault(std::string_view key, std::string_view text, std::string_view defaultText,
                                    stage::Result<Record> (*parse)(std::string_view)) {
  auto parsed = parse(text);
  if (parsed) return std::move(parsed).Value();
  stage::Log::Error("The configuration \"" + std::string(key) + "\" is not usable (" + parsed.Error() +
                    "); the built-in default is used");
  auto fallback = parse(defaultText);
  // The defaults ship with the game; a broken one is a build fault, not a player's problem.
  if (!fallback) throw std::logic_error("The built-in default of \"" + std::string(key) + "\" is broken: " + fallback.Error());
  return std::move(fallback).Value();
}

}  // namespace Engine::Strategy
