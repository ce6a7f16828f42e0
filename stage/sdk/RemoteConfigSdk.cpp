/*
 * Serves remote-configuration texts from three maps guarded by one mutex: defaults, fetched and
 * active. A fetch reads the source file on its own thread into the fetched map, Activate copies
 * that to the active one, and Value looks in active and then in defaults. After the first
 * subscription a watcher thread compares the file's text with the last one it saw, replaces the
 * fetched map and calls the listeners without holding the lock. Fetched and active values and the
 * last fetch's outcome go to a cache file, which the constructor reads back; defaults are not
 * kept.
 */
#include "stage/sdk/RemoteConfigSdk.h"

#include <chrono>
#include <fstream>
#include <type_traits>

#include <fmt/format.h>

#include "stage/base/Clock.h"
#include "stage/base/Json.h"
#include "stage/base/Log.h"
#include "stage/sdk/FileText.h"
#include "stage/task/CompletionSource.h"

namespace stage::sdk {
namespace {

constexpr std::string_view kLogPrefix = "[RemoteConfigStandIn] ";
constexpr std::string_view kCacheFileName = "remote_config_cache.json";

std::string DefaultText(const DefaultValue& value) {
  return std::visit(
      [](const auto& item) -> std::string {
        using T = std::decay_t<decltype(item)>;
        if constexpr (std::is_same_v<T, bool>) {
          return item ? "true" : "false";
        } else if constexpr (std::is_same_v<T, std::string>) {
          return item;
        } else {
          return fmt::format("{}", item);
        }
      },
      value);
}

// Any other name, or none in the cache, gives Pending, which never counts as fresh in Fetch.
FetchStatus StatusFromName(std::string_view name) {
  if (name == "success") return FetchStatus::Success;
  if (name == "failure") return FetchStatus::Failure;
  return FetchStatus::Pending;
}

RemoteValues TextMembers(const Json* object) {
  RemoteValues values;
  if (object == nullptr || !object->is_object()) return values;
  for (const auto& [key, value] : object->items()) {
    if (value.is_string()) values.emplace(key, value.get<std::string>());
  }
  return values;
}

}  // namespace

std::string_view FetchStatusName(FetchStatus status) {
  switch (status) {
    case FetchStatus::Success: return "success";
    case FetchStatus::Failure: return "failure";
    case FetchStatus::Pending: return "pending";
  }
  return "pending";
}

std::string_view UpdateErrorName(UpdateError error) {
  return error == UpdateError::None ? "none" : "invalid_message";
}

RemoteConfigSdk::RemoteConfigSdk(RemoteConfigSettings settings, Poster post)
    : settings_(std::move(settings)), post_(std::move(post)) {
  Load();
}

RemoteConfigSdk::~RemoteConfigSdk() {
  {
    // Set under the mutex, so the watcher cannot miss the wake-up between testing stopping_ and
    // starting to wait.
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  watcherWake_.notify_all();
  // A listener that releases the last owner runs this on the watcher itself, which cannot join its
  // own thread. The flag, shared with the thread, tells it after the listener returns that this
  // object is gone.
  if (watcher_.joinable() && watcher_.get_id() == std::this_thread::get_id()) {
    watcherOrphaned_->store(true);
    watcher_.detach();
  } else if (watcher_.joinable()) {
    watcher_.join();
  }
  // Workers lock mutex_ and write members, so they must end before the members are destroyed.
  WaitForFetches();
}

std::filesystem::path RemoteConfigSdk::CachePath() const {
  return settings_.stateDirectory.empty() ? std::filesystem::path() : settings_.stateDirectory / kCacheFileName;
}

void RemoteConfigSdk::SetDefaults(const std::map<std::string, DefaultValue>& defaults, std::function<void()> done) {
  {
    std::lock_guard lock(mutex_);
    // The new set replaces the old one: a key left out loses its default.
    defaults_.clear();
    for (const auto& [key, value] : defaults) defaults_.emplace(key, DefaultText(value));
  }
  post_(std::move(done));
}

void RemoteConfigSdk::Fetch(std::function<void()> done) { Fetch(settings_.minimumFetchIntervalSeconds, std::move(done)); }

void RemoteConfigSdk::Fetch(std::int64_t maxAgeSeconds, std::function<void()> done) {
  // Stamped at the call, not after the read, so the fetch latency counts towards the age.
  const std::int64_t nowUnixMs = Clocks::Calendar().UnixMs();
  std::lock_guard lock(mutex_);
  // With maxAgeSeconds 60, a success 59,999 ms ago completes without a read, and one 60,000 ms ago
  // leads to a new read. After a failure the age does not matter.
  if (maxAgeSeconds > 0 && info_.lastFetchStatus == FetchStatus::Success &&
      nowUnixMs - info_.lastFetchTimeUnixMs < maxAgeSeconds * 1000) {
    post_(std::move(done));
    return;
  }
  // Finished workers are joined here, so a long run does not collect idle threads.
  std::erase_if(workers_, [](Worker& worker) {
    // Joining an unfinished worker here would deadlock, since it needs mutex_ to store its result.
    // The flag is set as the thread's last step, so the join hardly waits.
    if (!worker.finished->load()) return false;
    worker.thread.join();
    return true;
  });
  auto finished = std::make_shared<std::atomic<bool>>(false);
  std::thread thread([this, nowUnixMs, finished, done = std::move(done)]() mutable {
    ReadOnWorker(nowUnixMs, std::move(done));
    finished->store(true);
  });
  workers_.push_back(Worker{std::move(thread), std::move(finished)});
}

void RemoteConfigSdk::ReadOnWorker(std::int64_t nowUnixMs, std::function<void()> done) {
  if (settings_.fetchLatencyMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(settings_.fetchLatencyMs));
  auto source = ReadRemoteConfigSource(settings_.sourcePath);
  {
    std::lock_guard lock(mutex_);
    info_.lastFetchTimeUnixMs = nowUnixMs;
    // A set reason wins over even a good read. Either failure leaves fetched_ as it was and still
    // updates the fetch time.
    if (!settings_.failFetchReason.empty()) {
      info_.lastFetchStatus = FetchStatus::Failure;
      info_.failureReason = settings_.failFetchReason;
    } else if (const auto* error = std::get_if<SourceError>(&source)) {
      info_.lastFetchStatus = FetchStatus::Failure;
      info_.failureReason = "error";
      Log::Warning(std::string(kLogPrefix) + "Cannot fetch: " + error->reason);
    } else {
      info_.lastFetchStatus = FetchStatus::Success;
      info_.failureReason.clear();
      fetched_ = std::get<RemoteValues>(std::move(source));
    }
    SaveLocked();
  }
  post_(std::move(done));
}

void RemoteConfigSdk::Activate(std::function<void(bool)> done) {
  bool changed = false;
  {
    std::lock_guard lock(mutex_);
    // Compared before the copy: a second call with fetched_ unchanged reports false.
    changed = fetched_ != active_;
    active_ = fetched_;
    SaveLocked();
  }
  post_([done = std::move(done), changed] { done(changed); });
}

Task<void> RemoteConfigSdk::SetDefaultsAsync(const std::map<std::string, DefaultValue>& defaults) {
  const CompletionSource<void> completion;
  SetDefaults(defaults, [completion] { completion.TrySetResult(); });
  return completion.GetTask();
}

Task<void> RemoteConfigSdk::FetchAsync() { return FetchAsync(settings_.minimumFetchIntervalSeconds); }

Task<void> RemoteConfigSdk::FetchAsync(std::int64_t maxAgeSeconds) {
  const CompletionSource<void> completion;
  // The task completes after a failed read too; the outcome is in Info().
  Fetch(maxAgeSeconds, [completion] { completion.TrySetResult(); });
  return completion.GetTask();
}

Task<bool> RemoteConfigSdk::ActivateAsync() {
  const CompletionSource<bool> completion;
  Activate([completion](bool changed) { completion.TrySetResult(changed); });
  return completion.GetTask();
}

FetchInfo RemoteConfigSdk::Info() const {
  std::lock_guard lock(mutex_);
  return info_;
}

RemoteConfigValue RemoteConfigSdk::Value(const std::string& key) const {
  std::lock_guard lock(mutex_);
  // Fetched values do not show here until Activate. A key that is active with an empty text still
  // hides its default.
  if (const auto it = active_.find(key); it != active_.end()) return {it->second, ValueSource::Remote};
  if (const auto it = defaults_.find(key); it != defaults_.end()) return {it->second, ValueSource::Default};
  return {};
}

void RemoteConfigSdk::SubscribeUpdates(UpdateListener listener) {
  std::lock_guard lock(mutex_);
  listeners_.push_back(std::move(listener));
  if (watcher_.joinable()) return;
  // The present content is the baseline, so only later changes are reported. An unreadable file
  // counts as empty text, so its first content is a change.
  lastSeenSource_ = ReadFileText(settings_.sourcePath).value_or("");
  watcher_ = std::thread([this, orphaned = watcherOrphaned_] { WatchLoop(orphaned); });
}

void RemoteConfigSdk::PollSourceNow() {
  std::unique_lock lock(mutex_);
  if (!watcher_.joinable()) return;
  // With 4 requested polls done, this waits for the fifth. A listener must not call it: the
  // watcher would wait for its own next poll.
  const std::uint64_t target = requestedPollsDone_ + 1;
  pollRequested_ = true;
  watcherWake_.notify_all();
  pollDone_.wait(lock, [&] { return requestedPollsDone_ >= target || stopping_; });
}

void RemoteConfigSdk::WaitForFetches() {
  std::vector<Worker> workers;
  {
    std::lock_guard lock(mutex_);
    // Taken out under the lock but joined without it, because a running worker needs mutex_ to
    // finish.
    workers.swap(workers_);
  }
  for (auto& worker : workers) worker.thread.join();
}

void RemoteConfigSdk::WatchLoop(const std::shared_ptr<std::atomic<bool>>& orphaned) {
  std::unique_lock lock(mutex_);
  while (true) {
    watcherWake_.wait_for(lock, std::chrono::milliseconds(settings_.realtimePollMs),
                          [this] { return stopping_ || pollRequested_; });
    if (stopping_) break;
    // Cleared before the poll, so a request that arrives during it leads to another round instead
    // of being lost.
    const bool requested = std::exchange(pollRequested_, false);
    // PollSource takes this non-recursive mutex itself, and listeners may call back into the SDK.
    lock.unlock();
    PollSource(orphaned);
    if (orphaned->load()) return;  // unlocked, so the lock never touches the gone mutex
    lock.lock();
    // Timed polls are not counted, so they cannot release PollSourceNow early.
    if (requested) {
      ++requestedPollsDone_;
      pollDone_.notify_all();
    }
  }
  pollDone_.notify_all();
}

void RemoteConfigSdk::PollSource(const std::shared_ptr<std::atomic<bool>>& orphaned) {
  const auto text = ReadFileText(settings_.sourcePath);
  std::vector<UpdateListener> listeners;
  std::vector<std::string> updatedKeys;
  UpdateError error = UpdateError::None;
  {
    std::lock_guard lock(mutex_);
    // A file being replaced may be briefly missing: that is no change.
    if (!text || *text == lastSeenSource_) return;
    // Remembered before parsing, so an invalid text is reported once and not at each poll.
    lastSeenSource_ = *text;
    auto source = ParseRemoteConfigSource(*text);
    if (const auto* sourceError = std::get_if<SourceError>(&source)) {
      Log::Warning(std::string(kLogPrefix) + "Ignoring an invalid update: " + sourceError->reason);
      error = UpdateError::InvalidMessage;
    } else {
      auto values = std::get<RemoteValues>(std::move(source));
      const auto current = [this](const std::string& key) -> const std::string* {
        if (const auto it = active_.find(key); it != active_.end()) return &it->second;
        if (const auto it = defaults_.find(key); it != defaults_.end()) return &it->second;
        return nullptr;
      };
      // Compared with what Value returns now. With active a=1, b=2, default c=3 and a file of a=1,
      // c=3, d=4, this loop adds d and the next one adds b.
      for (const auto& [key, value] : values) {
        const std::string* old = current(key);
        if (old == nullptr || *old != value) updatedKeys.push_back(key);
      }
      for (const auto& [key, value] : active_) {
        if (!values.contains(key)) updatedKeys.push_back(key);
      }
      // Only fetched_ changes: readers see the new values after Activate. The fetch time stays, so
      // Fetch still measures the age from the last fetch that read the file.
      fetched_ = std::move(values);
      info_.lastFetchStatus = FetchStatus::Success;
      info_.failureReason.clear();
      SaveLocked();
      if (updatedKeys.empty()) return;
    }
    // Copied so that listeners run unlocked and outlive this object if one of them destroys it.
    listeners = listeners_;
  }
  for (const auto& listener : listeners) {
    if (orphaned->load()) return;
    listener(error, updatedKeys);
  }
}

void RemoteConfigSdk::Load() {
  const auto path = CachePath();
  if (path.empty() || !std::filesystem::exists(path)) return;
  // Parsing without exceptions turns a damaged or unreadable file into a discarded value, so
  // construction goes on with empty maps.
  const auto state = Json::parse(ReadFileText(path).value_or(""), nullptr, false);
  if (state.is_discarded() || !state.is_object()) {
    Log::Warning(std::string(kLogPrefix) + "Ignoring an unreadable cache: " + path.string());
    return;
  }
  fetched_ = TextMembers(FindMember(state, "fetched"));
  active_ = TextMembers(FindMember(state, "active"));
  info_.lastFetchStatus = StatusFromName(JsonValue(state, "lastFetchStatus", ""));
  info_.failureReason = JsonValue(state, "failureReason", "");
  info_.lastFetchTimeUnixMs = JsonValue<std::int64_t>(state, "lastFetchTimeUnixMs", 0);
}

// The caller holds mutex_, which also keeps two saves from writing the temporary file at once.
void RemoteConfigSdk::SaveLocked() const {
  const auto path = CachePath();
  if (path.empty()) return;
  const Json state = {{"fetched", fetched_},
                                        {"active", active_},
                                        {"lastFetchStatus", FetchStatusName(info_.lastFetchStatus)},
                                        {"failureReason", info_.failureReason},
                                        {"lastFetchTimeUnixMs", info_.lastFetchTimeUnixMs}};
  std::error_code error;
  std::filesystem::create_directories(path.parent_path(), error);
  // Written beside and renamed, so a crash mid-write never leaves a torn cache.
  const auto temporary = std::filesystem::path(path.string() + ".tmp");
  {
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    file << DumpCompact(state);
    if (!file) {
      Log::Error(std::string(kLogPrefix) + "Cannot write " + temporary.string());
      return;
    }
  }
  std::filesystem::rename(temporary, path, error);
  if (error) Log::Error(std::string(kLogPrefix) + "Cannot replace " + path.string() + ": " + error.message());
}

}  // namespace stage::sdk
