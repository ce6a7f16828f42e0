/*
 * Keeps each default as text in one map and turns it back into a value when it is read. The type
 * therefore belongs to the read, not to the setter: a default set as the string "5" reads as the
 * integer 5 through GetInt. The key-config getters parse the key's text as a JSON object on each
 * call and then take one member from it. Defaults have to be set before the number and bool
 * getters run, because those throw for an unknown key.
 */
#include "Varnhold/Manager/Config/NullConfigManager.h"

#include <charconv>
#include <stdexcept>

#include "stage/base/Format.h"
#include "stage/base/TextCase.h"

namespace Varnhold::Manager {

namespace {

// The whole text has to be the number. Read as an integer, "12.5" stops std::from_chars at the
// dot, so end falls short of the text's end and the call throws; a value out of T's range throws
// through the error code.
template <typename T>
T ParseNumber(const std::string& key, const std::string& text) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc{} || end != text.data() + text.size()) {
    throw std::invalid_argument("The default of \"" + key + "\" is not a number: " + text);
  }
  return value;
}

stage::Json ParseObject(const std::string& keyConfig, const std::string& text) {
  auto parsed = stage::ParseJson(text);
  if (!parsed) throw std::invalid_argument("The value of \"" + keyConfig + "\" is not JSON: " + parsed.Error());
  if (!parsed.Value().is_object()) throw std::invalid_argument("The value of \"" + keyConfig + "\" is not a JSON object");
  return std::move(parsed).Value();
}

}  // namespace

void NullConfigManager::SetDefaultInt(const std::string& key, std::int32_t value) {
  defaultValues.insert_or_assign(key, std::to_string(value));
}

// The text must be one that std::from_chars reads to its end, since GetFloat parses it back.
// std::to_string would keep six decimals and turn 0.0000001 into 0.000000.
void NullConfigManager::SetDefaultFloat(const std::string& key, float value) {
  defaultValues.insert_or_assign(key, stage::FloatText(value));
}

void NullConfigManager::SetDefaultString(const std::string& key, const std::string& value) {
  defaultValues.insert_or_assign(key, value);
}

void NullConfigManager::SetDefaultBool(const std::string& key, bool value) {
  defaultValues.insert_or_assign(key, value ? "True" : "False");
}

// The reference points into the map: adding other keys leaves it valid, but a new default for the
// same key changes the text behind it.
const std::string& NullConfigManager::DefaultText(const std::string& key) const {
  const auto found = defaultValues.find(key);
  if (found == defaultValues.end()) throw std::out_of_range("The given key '" + key + "' was not present.");
  return found->second;
}

bool NullConfigManager::GetBool(const std::string& key) {
  const std::string& text = DefaultText(key);
  if (stage::EqualsIgnoreCase(text, "True")) return true;
  if (stage::EqualsIgnoreCase(text, "False")) return false;
  throw std::invalid_argument("The default of \"" + key + "\" is not a bool: " + text);
}

std::int32_t NullConfigManager::GetInt(const std::string& key) { return ParseNumber<std::int32_t>(key, DefaultText(key)); }

float NullConfigManager::GetFloat(const std::string& key) { return ParseNumber<float>(key, DefaultText(key)); }

std::string NullConfigManager::GetString(const std::string& key) {
  const auto found = defaultValues.find(key);
  return found != defaultValues.end() ? found->second : std::string();
}

// Returns a copy because the parsed object is local and dies with the call. A key without a
// default arrives here as an empty text, so it fails in ParseObject and not as a missing member.
stage::Json NullConfigManager::RequiredMember(const std::string& keyConfig, const std::string& key) {
  const stage::Json object = ParseObject(keyConfig, GetString(keyConfig));
  const auto found = object.find(key);
  if (found == object.end()) throw std::out_of_range("\"" + keyConfig + "\" has no member \"" + key + "\"");
  return *found;
}

// The fallback 0 does not cover an absent member, as RequiredMember has thrown by then.
std::int32_t NullConfigManager::GetIntFromKeyConfig(const std::string& keyConfig, const std::string& key) {
  return stage::JsonAs<std::int32_t>(RequiredMember(keyConfig, key), 0);
}

float NullConfigManager::GetFloatFromKeyConfig(const std::string& keyConfig, const std::string& key) {
  return stage::JsonAs<float>(RequiredMember(keyConfig, key), 0.0f);
}

// Does its own lookup instead of calling RequiredMember, which would throw for the absent member
// that reads "" here.
std::string NullConfigManager::GetStringFromKeyConfig(const std::string& keyConfig, const std::string& key) {
  const stage::Json object = ParseObject(keyConfig, GetString(keyConfig));
  const auto found = object.find(key);
  return found != object.end() ? stage::JsonAs<std::string>(*found, "") : std::string();
}

std::vector<std::int32_t> NullConfigManager::GetIntArrayFromKeyConfig(const std::string& keyConfig,
                                                                      const std::string& key) {
  return stage::JsonAs<std::vector<std::int32_t>>(RequiredMember(keyConfig, key), {});
}

}  // namespace Varnhold::Manager
