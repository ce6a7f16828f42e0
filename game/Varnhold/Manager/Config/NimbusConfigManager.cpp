/*
 * Answers configuration reads from a remote manager, or from a local one holding only the defaults
 * until initialization has created it. Defaults collect in one shared map, which has to be filled
 * before Initialize. Plain numbers and switches come straight from the manager, while texts and
 * their members pass through Read, which caches the parsed JSON per key and falls back on the
 * built-in object when a text is unusable. Member and TypedMember then find one value and check
 * its kind for the typed getters.
 */
#include "Varnhold/Manager/Config/NimbusConfigManager.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

#include "Omberlyn/RemoteConfig/NimbusRemoteConfigManager.h"
#include "Omberlyn/Runtime/Manager/LocalRemoteConfigManager.h"
#include "Varnhold/Manager/Storage/SaveKeys.h"
#include "stage/base/Log.h"

namespace Varnhold::Manager {

namespace {

constexpr float kInitializeTimeOutSeconds = 2.0f;

std::unique_ptr<Omberlyn::IRemoteConfigManager> BuildPlatformManager(
    std::shared_ptr<Omberlyn::RemoteConfigDefaults> defaults) {
  return Omberlyn::NimbusRemoteConfigManager::Builder().SetDefaults(std::move(defaults)).SetUseRealTime(true).Build();
}

// Casting a double that does not fit is undefined, so such values become 0 first. The bounds allow
// for truncation towards zero: 2147483647.9 passes and gives 2147483647, -2147483648.9 gives
// -2147483648, and 2147483648.0 gives 0.
std::int32_t TruncateToInt(double value) {
  if (!std::isfinite(value) || value <= -2147483649.0 || value >= 2147483648.0) return 0;
  return static_cast<std::int32_t>(value);
}

// A remote number past a float's range reads 0, as one past an integer's does.
float NarrowToFloat(double value) {
  // The finite test is needed for NaN, which compares false with the limit and would slip past it.
  if (!std::isfinite(value) || std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max())) return 0.0F;
  return static_cast<float>(value);
}

bool IsNumber(const stage::Json& json) { return json.is_number(); }
bool IsString(const stage::Json& json) { return json.is_string(); }
bool IsArray(const stage::Json& json) { return json.is_array(); }

}  // namespace

// Without a usable factory the platform manager is built; passing one replaces the remote side.
NimbusConfigManager::NimbusConfigManager(DataManager& dataManager, RemoteConfigFactory factory)
    : _dataManager(dataManager),
      _defaultValues(std::make_shared<Omberlyn::RemoteConfigDefaults>()),
      factory_(factory ? std::move(factory) : RemoteConfigFactory(&BuildPlatformManager)) {}

// Later calls share the first call's task, so the remote manager is created only once.
stage::Task<bool> NimbusConfigManager::Initialize() {
  if (!_initializationTask.Valid()) _initializationTask = RunInitialization();
  return _initializationTask;
}

stage::Task<bool> NimbusConfigManager::RunInitialization() {
  // Cleared before the defaults are handed over, so the flag from here on marks only defaults
  // added too late.
  _defaultDirty = false;
  _remoteConfigManager = factory_(_defaultValues);
  // The result is not looked at: a start that reports failure still ends in true, and reads go on
  // through the same manager.
  co_await _remoteConfigManager->Initialize(kInitializeTimeOutSeconds);
  co_return true;
}

stage::DateTime NimbusConfigManager::Timestamp() {
  // Widened to 64 bits before the multiplication, since seconds turned into ticks outgrow 32 bits.
  // With no stored time the result is the Unix epoch.
  const std::int64_t unixSeconds = _dataManager.GetInt(std::string(SaveKeys::kNimbusRemoteConfigTimestamp), 0);
  return {stage::kUnixEpochTicks + unixSeconds * stage::kTicksPerSecond, stage::DateTimeKind::Utc};
}

stage::Task<bool> NimbusConfigManager::ForceFetch() { return Remote().ForceFetch(); }

// emplace leaves an existing entry alone, so a duplicate key throws without changing the map.
// DefaultObject relies on this when it caches its answers.
void NimbusConfigManager::AddDefault(const std::string& key, Omberlyn::Value value) {
  if (!_defaultValues->emplace(key, std::move(value)).second) {
    throw std::invalid_argument("An item with the same key has already been added. Key: " + key);
  }
  _defaultDirty = true;
}

void NimbusConfigManager::SetDefaultInt(const std::string& key, std::int32_t value) { AddDefault(key, value); }
void NimbusConfigManager::SetDefaultFloat(const std::string& key, float value) { AddDefault(key, value); }
void NimbusConfigManager::SetDefaultString(const std::string& key, const std::string& value) { AddDefault(key, value); }
void NimbusConfigManager::SetDefaultBool(const std::string& key, bool value) { AddDefault(key, value); }

// Reports defaults added before initialization began or after it took them. Clearing the flag
// first gives one message per batch of additions rather than one per read; the read itself still
// goes ahead.
void NimbusConfigManager::FlushCheck() {
  if (!_defaultDirty) return;
  _defaultDirty = false;
  stage::Log::Error("[Nimbus Config Manager] Failure. Please fix!");
}

Omberlyn::IRemoteConfigManager& NimbusConfigManager::Remote() {
  if (_remoteConfigManager) return *_remoteConfigManager;
  // Built on the first early read and kept; once the remote manager exists, the line above takes
  // precedence.
  if (!defaultsOnly_) defaultsOnly_ = Omberlyn::LocalRemoteConfigManager::Builder().SetDefaults(_defaultValues).Build();
  return *defaultsOnly_;
}

bool NimbusConfigManager::GetBool(const std::string& key) {
  FlushCheck();
  return Remote().GetBool(key);
}

std::int32_t NimbusConfigManager::GetInt(const std::string& key) {
  FlushCheck();
  // Reads a double so that a fraction is cut off, 7.9 giving 7, and an oversized number gives 0.
  return TruncateToInt(Remote().GetDouble(key));
}

float NimbusConfigManager::GetFloat(const std::string& key) {
  FlushCheck();
  return NarrowToFloat(Remote().GetDouble(key));
}

std::string NimbusConfigManager::GetString(const std::string& key) {
  FlushCheck();
  const ReadText& text = Read(key);
  if (!text.usesDefault) return text.raw;
  // Neither the lookup nor the get can throw here: usesDefault is set only when DefaultObject
  // found a text default for this key.
  return std::get<std::string>(_defaultValues->at(key));
}

// A key without a usable default is cached too, as an empty optional, so its text is not parsed
// again. The pointer leads into a map node and stays valid as other keys are added.
const stage::Json* NimbusConfigManager::DefaultObject(const std::string& key) {
  auto cached = defaultObjects_.find(key);
  if (cached == defaultObjects_.end()) {
    std::optional<stage::Json> object;
    const auto found = _defaultValues->find(key);
    if (found != _defaultValues->end()) {
      if (const auto* text = std::get_if<std::string>(&found->second)) {
        auto parsed = stage::ParseJson(*text);
        if (parsed && parsed.Value().is_object()) object = std::move(parsed).Value();
      }
    }
    // Defaults are never replaced, so the answer holds for the rest of the run.
    cached = defaultObjects_.emplace(key, std::move(object)).first;
  }
  return cached->second ? &*cached->second : nullptr;
}

const NimbusConfigManager::ReadText& NimbusConfigManager::Read(const std::string& key) {
  std::string raw = Remote().GetString(key);
  auto& entry = readTexts_[key];
  // An unchanged text is neither parsed nor reported again; `filled` tells a parsed entry from one
  // the lookup has just created.
  if (entry.filled && entry.raw == raw) return entry;
  // Replaces the whole entry, so an object or default mark left from the previous text cannot
  // survive.
  entry = ReadText{std::move(raw), std::nullopt, false, true};
  auto parsed = stage::ParseJson(entry.raw);
  if (parsed && parsed.Value().is_object()) {
    entry.object = std::move(parsed).Value();
  } else if (const stage::Json* fallback = DefaultObject(key)) {
    stage::Log::Error("[Nimbus Config Manager] The value of \"" + key +
                      "\" is not a JSON object; its built-in default is used instead");
    entry.object = *fallback;
    entry.usesDefault = true;
  }
  return entry;
}

// The pointer leads into the cached entry for keyConfig and dangles once Read replaces that entry
// for a changed text, so callers must convert the value at once and not keep it.
const stage::Json* NimbusConfigManager::Member(const std::string& keyConfig, const std::string& key) {
  FlushCheck();
  const ReadText& text = Read(keyConfig);
  if (!text.object) {
    // Reported once per key for the whole run, even if the text changes in between.
    if (reportedMembers_.insert(keyConfig).second) {
      stage::Log::Error("[Nimbus Config Manager] The value of \"" + keyConfig + "\" is not a JSON object");
    }
    return nullptr;
  }
  const auto found = text.object->find(key);
  return found != text.object->end() ? &*found : nullptr;
}

// Returns null both for an absent member and for one of the wrong kind, so the getters need a
// single fallback. If "total_free_gems" arrives as the text "5", it is logged once and reads as 0.
const stage::Json* NimbusConfigManager::TypedMember(const std::string& keyConfig, const std::string& key,
                                                    bool (*hasKind)(const stage::Json&), const char* kindName) {
  const stage::Json* member = Member(keyConfig, key);
  if (member == nullptr || hasKind(*member)) return member;
  if (reportedMembers_.insert(keyConfig + "/" + key).second) {
    stage::Log::Error("[Nimbus Config Manager] \"" + key + "\" of \"" + keyConfig + "\" is not " + kindName +
                      " and reads as absent");
  }
  return nullptr;
}

std::int32_t NimbusConfigManager::GetIntFromKeyConfig(const std::string& keyConfig, const std::string& key) {
  const stage::Json* member = TypedMember(keyConfig, key, &IsNumber, "a number");
  return member != nullptr ? stage::JsonAs<std::int32_t>(*member, 0) : 0;
}

float NimbusConfigManager::GetFloatFromKeyConfig(const std::string& keyConfig, const std::string& key) {
  const stage::Json* member = TypedMember(keyConfig, key, &IsNumber, "a number");
  return member != nullptr ? stage::JsonAs<float>(*member, 0.0f) : 0.0f;
}

std::string NimbusConfigManager::GetStringFromKeyConfig(const std::string& keyConfig, const std::string& key) {
  const stage::Json* member = TypedMember(keyConfig, key, &IsString, "a text");
  // get relies on the kind check above, as it throws on a value that is not a string.
  return member != nullptr ? member->get<std::string>() : std::string();
}

std::vector<std::int32_t> NimbusConfigManager::GetIntArrayFromKeyConfig(const std::string& keyConfig,
                                                                        const std::string& key) {
  const stage::Json* member = TypedMember(keyConfig, key, &IsArray, "an array");
  // Only the array itself has been checked by now; its elements are left to JsonAs.
  return member != nullptr ? stage::JsonAs<std::vector<std::int32_t>>(*member, {}) : std::vector<std::int32_t>{};
}

}  // namespace Varnhold::Manager
