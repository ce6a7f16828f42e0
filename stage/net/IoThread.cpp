/*
 * Runs one asio context on its own thread, handed out as a shared instance that is rebuilt once
 * the last holder is gone.
 */
#include "stage/net/IoThread.h"

#include <mutex>

#include "stage/base/Log.h"

namespace stage::net {

// The work guard keeps run() from returning while no operation is pending.
IoThread::IoThread()
    : work_(asio::make_work_guard(context_)), thread_([this] {
        try {
          context_.run();
        } catch (const std::exception& error) {
          Log::Error(std::string("Network thread stopped: ") + error.what());
        }
      }) {}

IoThread::~IoThread() {
  work_.reset();
  context_.stop();
  thread_.join();
}

std::shared_ptr<IoThread> IoThread::Shared() {
  static std::mutex mutex;
  // Weak, so this static does not keep the thread alive.
  static std::weak_ptr<IoThread> shared;
  const std::lock_guard lock(mutex);
  auto thread = shared.lock();
  if (!thread) {
    thread = std::make_shared<IoThread>();
    shared = thread;
  }
  return thread;
}

}  // namespace stage::net
