// One asio I/O thread shared by every client of the process (probes, the main client, the
// load-test players): many connections, one thread. It lives while some transport holds it.
#pragma once

#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <memory>
#include <thread>

namespace stage::net {

class IoThread final {
 public:
  IoThread();
  ~IoThread();
  IoThread(const IoThread&) = delete;
  IoThread& operator=(const IoThread&) = delete;

  [[nodiscard]] static std::shared_ptr<IoThread> Shared();
  [[nodiscard]] asio::io_context& Context() { return context_; }

 private:
  asio::io_context context_;
  asio::executor_work_guard<asio::io_context::executor_type> work_;
  std::thread thread_;
};

}  // namespace stage::net
