/*
 * Accepts TCP connections on the configured ports and runs the accept handlers and the zone's
 * sweep on a pool of threads sharing one io_context. Start binds every port first, then queues the
 * accepts and the timer, then launches the threads. Accept and ScheduleSweep re-arm themselves
 * from their own handlers, which keeps the context supplied with work until Stop ends it.
 */
#include "server/GameServer.h"

#include <asio/strand.hpp>
#include <chrono>

#include "server/Session.h"
#include "stage/base/Clock.h"
#include "stage/base/Log.h"

namespace server {
namespace {

constexpr auto kSweepInterval = std::chrono::milliseconds(250);

}  // namespace

GameServer::GameServer(ServerConfig config) : config_(std::move(config)), zone_(config_), sweepTimer_(context_) {}

GameServer::~GameServer() { Stop(); }

stage::Status GameServer::Start() {
  asio::error_code error;
  const auto address = asio::ip::make_address(config_.bindAddress, error);
  if (error) {
    return stage::Status::Fail("invalid bind address \"" + config_.bindAddress + "\"");
  }
  for (const std::uint16_t port : config_.ports) {
    auto acceptor = std::make_unique<asio::ip::tcp::acceptor>(context_);
    const asio::ip::tcp::endpoint endpoint(address, port);
    acceptor->open(endpoint.protocol(), error);
    if (!error) {
      acceptor->set_option(asio::ip::tcp::acceptor::reuse_address(true), error);
      acceptor->bind(endpoint, error);
    }
    if (!error) {
      acceptor->listen(asio::socket_base::max_listen_connections, error);
    }
    if (error) {
      // One port that fails gives up those already bound, so a failed Start leaves nothing
      // listening.
      acceptors_.clear();
      return stage::Status::Fail("cannot listen on port " + std::to_string(port) + ": " + error.message());
    }
    acceptors_.push_back(std::move(acceptor));
  }
  // The accepts and the timer must be pending before the threads start, since run() returns at
  // once when the context has no work.
  for (auto& acceptor : acceptors_) {
    Accept(*acceptor);
  }
  ScheduleSweep();
  const unsigned threads = config_.threads != 0 ? config_.threads : std::max(2U, std::thread::hardware_concurrency());
  for (unsigned i = 0; i < threads; ++i) {
    threads_.emplace_back([this] { context_.run(); });
  }
  running_ = true;
  return stage::Status::Ok();
}

void GameServer::Stop() {
  if (!running_) {
    return;
  }
  running_ = false;
  // Handlers use the acceptors and the zone, so both are cleared only after the threads have been
  // joined. An I/O thread must not call Stop, as it would join itself.
  context_.stop();
  for (std::thread& thread : threads_) {
    thread.join();
  }
  threads_.clear();
  acceptors_.clear();
  zone_.Clear();
}

std::vector<std::uint16_t> GameServer::Ports() const {
  std::vector<std::uint16_t> ports;
  for (const auto& acceptor : acceptors_) {
    asio::error_code error;
    ports.push_back(acceptor->local_endpoint(error).port());
  }
  return ports;
}

void GameServer::Accept(asio::ip::tcp::acceptor& acceptor) {
  // Each accepted socket gets its own strand, so handlers run through it do not overlap although
  // several threads serve the context.
  acceptor.async_accept(asio::make_strand(context_), [this, &acceptor](const asio::error_code& error,
                                                                     asio::ip::tcp::socket socket) {
    if (!error) {
      std::make_shared<Session>(std::move(socket), zone_, config_, nextSessionId_++)->Start();
    } else if (error == asio::error::operation_aborted) {
      return;
    } else {
      stage::Log::Warning("Accepting a connection failed: " + error.message());
    }
    Accept(acceptor);
  });
}

void GameServer::ScheduleSweep() {
  sweepTimer_.expires_after(kSweepInterval);
  sweepTimer_.async_wait([this](const asio::error_code& error) {
    if (error) {
      return;
    }
    zone_.Sweep(stage::SystemClock().NowSeconds());
    // Re-arming after the sweep keeps two sweeps from overlapping; the period is 250 ms plus the
    // sweep's own duration.
    ScheduleSweep();
  });
}

}  // namespace server
