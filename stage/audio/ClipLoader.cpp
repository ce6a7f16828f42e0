/*
 * Queues load requests for one worker thread, which the first load starts, and gives each caller a
 * task that the worker completes after decoding. One mutex guards the queue and both flags; wake_
 * tells the worker of new work or shutdown, and idle_ tells waiters that nothing is queued or
 * being decoded.
 */
#include "stage/audio/ClipLoader.h"

#include <utility>

#include "stage/task/TaskScheduler.h"

namespace stage {

ClipLoader::ClipLoader(Decoder decoder) : decoder_(std::move(decoder)) {}

ClipLoader::~ClipLoader() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
    queue_.clear();
  }
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
}

Task<AudioClip> ClipLoader::Load(std::string name, std::filesystem::path file) {
  // The scheduler takes the first thread that asks as the main one; ask here, on the caller's
  // thread, before the worker completes anything.
  (void)TaskScheduler::Main();
  Job job{std::move(name), std::move(file), {}};
  Task<AudioClip> task = job.done.GetTask();
  {
    const std::lock_guard lock(mutex_);
    queue_.push_back(std::move(job));
    if (!worker_.joinable()) worker_ = std::thread([this] { Run(); });
  }
  wake_.notify_one();
  return task;
}

void ClipLoader::WaitIdle() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return queue_.empty() && !decoding_; });
}

void ClipLoader::Run() {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (stopping_) break;
    Job job = std::move(queue_.front());
    queue_.pop_front();
    decoding_ = true;
    // Decoding runs unlocked so that Load can queue more meanwhile; decoding_ keeps WaitIdle
    // blocked while the queue is already empty.
    lock.unlock();
    job.done.TrySetResult(decoder_(job.name, job.file));
    lock.lock();
    decoding_ = false;
    if (queue_.empty()) idle_.notify_all();
  }
  decoding_ = false;
  idle_.notify_all();
}

}  // namespace stage
