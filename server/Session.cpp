/*
 * Carries one client's bytes in both directions between its socket and the zone. Incoming bytes
 * gather in the frame reader, and each complete frame is decoded, charged to the rate limiter and
 * given to the zone before the next read starts. Outgoing frames are counted on the caller's
 * thread, then posted to the socket's executor, where they are queued and written one batch at a
 * time. Every way of closing leads to End, which acts once and tells the zone.
 */
#include "server/Session.h"

#include <asio/post.hpp>
#include <asio/write.hpp>

#include "server/Zone.h"
#include "stage/base/Clock.h"
#include "stage/base/Log.h"
#include "stage/net/TypedObjectCodec.h"

namespace server {
namespace {

double NowSeconds() { return stage::SystemClock().NowSeconds(); }

}  // namespace

Session::Session(asio::ip::tcp::socket socket, Zone& zone, const ServerConfig& config, std::uint64_t id)
    : socket_(std::move(socket)),
      zone_(zone),
      config_(config),
      id_(id),
      reader_(config.maxFrameBytes),
      rate_(config.messagesPerSecond, config.messageBurst) {}

// The session must already be owned by a shared_ptr, or shared_from_this throws. The zone is told
// of the peer before the first read because it ignores messages from peers it does not know.
void Session::Start() {
  asio::error_code ignored;
  socket_.set_option(asio::ip::tcp::no_delay(true), ignored);
  zone_.OnConnect(shared_from_this(), NowSeconds());
  ReadNext();
}

void Session::ReadNext() {
  // The handler's shared_ptr keeps the session and its read buffer alive until the read completes.
  socket_.async_read_some(asio::buffer(readBuffer_), [self = shared_from_this()](const asio::error_code& error,
                                                                                std::size_t bytes) {
    self->OnRead(error, bytes);
  });
}

void Session::OnRead(const asio::error_code& error, std::size_t bytes) {
  // A read that was pending when End closed the socket still completes, and must not touch the
  // zone again.
  if (ended_) {
    return;
  }
  if (error) {
    End(error == asio::error::eof ? "disconnected" : error.message(), false);
    return;
  }
  reader_.Append(std::string_view(readBuffer_.data(), bytes));
  // One read may hold several frames or only part of one, so complete frames are drained until the
  // reader asks for more bytes; a partial frame stays in the reader.
  while (!ended_) {
    stage::net::FrameRead frame = reader_.Next();
    if (frame.kind == stage::net::FrameRead::Kind::NeedMore) {
      break;
    }
    if (frame.kind == stage::net::FrameRead::Kind::Error) {
      End("malformed frame: " + frame.text, true);
      return;
    }
    auto message = IncomingMessage::Decode(frame.text);
    if (!message) {
      End("malformed frame: " + message.Error(), true);
      return;
    }
    const double now = NowSeconds();
    if (!rate_.Take(now)) {
      End("message rate exceeded", true);
      return;
    }
    zone_.OnMessage(*this, message.Value(), now);
  }
  if (!ended_) {
    ReadNext();
  }
}

void Session::Send(std::shared_ptr<const std::string> frame) {
  // fetch_add returns the old total, so the frame's size is added again to get the new one: 900
  // bytes pending plus a frame of 200 gives 1100. Counting here, before the post, also covers
  // frames that have not reached the queue yet. The counter is atomic because callers may be on
  // other threads.
  const std::size_t pending = pendingBytes_.fetch_add(frame->size()) + frame->size();
  if (pending > config_.maxPendingOutboundBytes) {
    Close("the client does not read its messages");
    return;
  }
  asio::post(socket_.get_executor(), [self = shared_from_this(), frame = std::move(frame)]() mutable {
    if (self->ended_) {
      return;
    }
    self->queue_.push_back(std::move(frame));
    // An empty writing_ means that no write is in flight. Otherwise the frame waits in the queue,
    // and the running write's handler picks it up; two overlapping async_write calls could
    // interleave their bytes.
    if (self->writing_.empty()) {
      self->WriteNext();
    }
  });
}

void Session::WriteNext() {
  // Everything queued goes out in one write: many small relays cost one system call.
  for (const auto& frame : queue_) {
    writing_.append(*frame);
  }
  queue_.clear();
  // The buffer only refers to writing_, so that string must not change until the handler has run.
  asio::async_write(socket_, asio::buffer(writing_), [self = shared_from_this()](const asio::error_code& error,
                                                                               std::size_t written) {
    self->pendingBytes_.fetch_sub(written);
    self->writing_.clear();
    if (self->ended_) {
      return;
    }
    if (error) {
      self->End(error.message(), false);
    } else if (!self->queue_.empty()) {
      self->WriteNext();
    }
  });
}

void Session::Close(const std::string& reason) {
  // Posting keeps End on the socket's executor whichever thread asks for the close. It also never
  // runs End inside the caller, which matters because End takes the zone's lock.
  asio::post(socket_.get_executor(), [self = shared_from_this(), reason] { self->End(reason, true); });
}

void Session::End(const std::string& reason, bool fault) {
  if (ended_) {
    return;
  }
  // Set before the socket closes, so that handlers of the cancelled operations and any second End
  // call do nothing.
  ended_ = true;
  const std::string line = "Session " + std::to_string(id_) + " closed: " + reason;
  fault ? stage::Log::Warning(line) : stage::Log::Debug(line);
  asio::error_code ignored;
  socket_.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
  socket_.close(ignored);
  // The zone drops its shared_ptr here. The session outlives the call because the handler that led
  // to End holds another.
  zone_.OnDisconnect(*this);
}

}  // namespace server
