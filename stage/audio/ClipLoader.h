// Decodes clips on one worker thread, so that the many loads of start-up do not hold the frame.
// Results come back as tasks whose continuations run on the main thread.
#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "stage/audio/AudioClip.h"
#include "stage/task/CompletionSource.h"
#include "stage/task/Task.h"

namespace stage {

class ClipLoader final {
 public:
  // Turns a resolved file into a clip; called on the worker thread.
  using Decoder = std::function<AudioClip(const std::string& name, const std::filesystem::path& file)>;

  explicit ClipLoader(Decoder decoder);
  // Loads still queued end cancelled; the one being decoded finishes first.
  ~ClipLoader();
  ClipLoader(const ClipLoader&) = delete;
  ClipLoader& operator=(const ClipLoader&) = delete;

  [[nodiscard]] Task<AudioClip> Load(std::string name, std::filesystem::path file);
  // Blocks until every queued load is decoded; the tasks complete at the next drain of the main
  // thread's queue.
  void WaitIdle();

 private:
  struct Job {
    std::string name;
    std::filesystem::path file;
    CompletionSource<AudioClip> done;
  };
  void Run();

  Decoder decoder_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<Job> queue_;
  bool decoding_ = false;
  bool stopping_ = false;
  std::thread worker_;  // started with the first load; last member, so it stops before the rest go
};

}  // namespace stage
