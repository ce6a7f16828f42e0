// Stand-in for the remote-configuration vendor: defaults, fetch from a local JSON file (on a
// worker thread), activate, fetched and active values persisted in the data directory, and
// real-time updates from a watcher thread that calls the update listener on that thread.
// Completions are handed to `post`, which runs them on the main thread.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "stage/sdk/RemoteConfigSource.h"
#include "stage/sdk/RemoteConfigValue.h"
#include "stage/task/Task.h"

namespace stage::sdk {

struct RemoteConfigSettings {
  std::filesystem::path sourcePath;      // the local file of remote values
  std::filesystem::path stateDirectory;  // where remote_config_cache.json lives; empty: not kept
  int realtimePollMs = 1000;
  int fetchLatencyMs = 0;               // real-time wait of the fetch worker, for manual runs
  std::string failFetchReason;          // non-empty: every read fails with this reason
  std::int64_t minimumFetchIntervalSeconds = 0;
};

enum class FetchStatus { Success, Failure, Pending };

[[nodiscard]] std::string_view FetchStatusName(FetchStatus status);

struct FetchInfo {
  FetchStatus lastFetchStatus = FetchStatus::Pending;
  std::string failureReason;  // "error", "throttled", ... when the last fetch failed
  std::int64_t lastFetchTimeUnixMs = 0;
};

enum class UpdateError { None, InvalidMessage };

[[nodiscard]] std::string_view UpdateErrorName(UpdateError error);

using DefaultValue = std::variant<bool, std::int64_t, double, std::string>;
using Poster = std::function<void(std::function<void()>)>;
using UpdateListener = std::function<void(UpdateError error, const std::vector<std::string>& updatedKeys)>;

class RemoteConfigSdk final {
 public:
  RemoteConfigSdk(RemoteConfigSettings settings, Poster post);
  ~RemoteConfigSdk();
  RemoteConfigSdk(const RemoteConfigSdk&) = delete;
  RemoteConfigSdk& operator=(const RemoteConfigSdk&) = delete;

  void SetDefaults(const std::map<std::string, DefaultValue>& defaults, std::function<void()> done);
  // Honours the minimum fetch interval: within it, completes at once with success and no read.
  void Fetch(std::function<void()> done);
  // Reads unless the last successful fetch is younger than maxAgeSeconds (0: always reads).
  void Fetch(std::int64_t maxAgeSeconds, std::function<void()> done);
  // Copies fetched to active; `done` gets true when that changed anything. Any thread.
  void Activate(std::function<void(bool)> done);

  // The same calls as main-thread tasks.
  [[nodiscard]] Task<void> SetDefaultsAsync(const std::map<std::string, DefaultValue>& defaults);
  [[nodiscard]] Task<void> FetchAsync();
  [[nodiscard]] Task<void> FetchAsync(std::int64_t maxAgeSeconds);
  [[nodiscard]] Task<bool> ActivateAsync();

  [[nodiscard]] FetchInfo Info() const;
  // The active value, else the default, else the empty value.
  [[nodiscard]] RemoteConfigValue Value(const std::string& key) const;

  // Starts the watcher thread on the first subscription. Listeners run on the watcher thread.
  void SubscribeUpdates(UpdateListener listener);

  // For tests and headless runs: the watcher polls once now; returns when that poll is done.
  void PollSourceNow();
  // Waits until every fetch worker has finished and posted its completion.
  void WaitForFetches();

  [[nodiscard]] std::filesystem::path CachePath() const;

 private:
  struct Worker {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> finished;
  };

  void ReadOnWorker(std::int64_t nowUnixMs, std::function<void()> done);
  void WatchLoop(const std::shared_ptr<std::atomic<bool>>& orphaned);
  // Calls the listeners until one of them has destroyed this SDK (`orphaned` set).
  void PollSource(const std::shared_ptr<std::atomic<bool>>& orphaned);
  void Load();
  void SaveLocked() const;

  const RemoteConfigSettings settings_;
  const Poster post_;

  mutable std::mutex mutex_;
  RemoteValues defaults_;
  RemoteValues fetched_;
  RemoteValues active_;
  FetchInfo info_;
  std::vector<Worker> workers_;

  std::vector<UpdateListener> listeners_;
  std::thread watcher_;
  // Set when the last owner let go inside a listener, on the watcher itself: the watcher then
  // ends without touching this object again.
  std::shared_ptr<std::atomic<bool>> watcherOrphaned_ = std::make_shared<std::atomic<bool>>(false);
  std::condition_variable watcherWake_;
  std::condition_variable pollDone_;
  bool stopping_ = false;
  bool pollRequested_ = false;
  std::uint64_t requestedPollsDone_ = 0;
  std::string lastSeenSource_;
};

}  // namespace stage::sdk
