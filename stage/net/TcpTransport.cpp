/*
 * Carries a byte stream over TCP, with the socket work done on the shared I/O thread. TcpTransport
 * only posts calls to that thread, where they run in the order posted, so TcpConnection needs no
 * lock. A connection goes from resolving to connecting to a read loop, with a write queue beside
 * it. Failure before opening is reported through OnOpened(false), later loss through OnClosed, and
 * a deliberate Close through neither.
 */
#include "stage/net/TcpTransport.h"

#include <array>
#include <asio/connect.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/write.hpp>
#include <deque>

#include "stage/net/IoThread.h"

namespace stage::net {

// The state of one connection. Every member is touched on the I/O thread only; handlers keep it
// alive through shared_from_this until the socket is closed.
class TcpConnection final : public std::enable_shared_from_this<TcpConnection> {
 public:
  TcpConnection(asio::io_context& context, std::shared_ptr<ITransportListener> listener)
      : socket_(context), resolver_(context), listener_(std::move(listener)) {}

  void Open(const std::string& host, std::uint16_t port) {
    resolver_.async_resolve(host, std::to_string(port),
                            [self = shared_from_this()](const asio::error_code& error,
                                                        const asio::ip::tcp::resolver::results_type& endpoints) {
                              self->OnResolved(error, endpoints);
                            });
  }

  void Send(std::string bytes) {
    if (closed_) {
      return;
    }
    queue_.push_back(std::move(bytes));
    // A size of 1 means no write is in flight, so this call starts one; otherwise OnWritten gets
    // to the new bytes in turn. Before the connection opens, bytes just wait for OnConnected.
    if (queue_.size() == 1 && connected_) {
      WriteNext();
    }
  }

  void Close() {
    // Cancelled operations still complete, so their handlers check this flag before touching the
    // released listener.
    closed_ = true;
    listener_.reset();
    asio::error_code ignored;
    resolver_.cancel();
    socket_.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
    socket_.close(ignored);
  }

 private:
  void OnResolved(const asio::error_code& error, const asio::ip::tcp::resolver::results_type& endpoints) {
    if (closed_) {
      return;
    }
    if (error) {
      Fail(error.message());
      return;
    }
    asio::async_connect(socket_, endpoints,
                        [self = shared_from_this()](const asio::error_code& connectError, const asio::ip::tcp::endpoint&) {
                          self->OnConnected(connectError);
                        });
  }

  void OnConnected(const asio::error_code& error) {
    if (closed_) {
      return;
    }
    if (error) {
      Fail(error.message());
      return;
    }
    connected_ = true;
    asio::error_code ignored;
    // Sends small writes at once instead of letting the system gather them (Nagle's algorithm).
    socket_.set_option(asio::ip::tcp::no_delay(true), ignored);
    // Reported before reading starts, so OnOpened precedes any OnBytes.
    listener_->OnOpened(true, {});
    if (!queue_.empty()) {
      WriteNext();
    }
    ReadNext();
  }

  void Fail(const std::string& error) {
    // Taken out first because Close drops the listener, and called last, when the connection is
    // already closed.
    auto listener = std::move(listener_);
    Close();
    listener->OnOpened(false, error);
  }

  void ReadNext() {
    socket_.async_read_some(asio::buffer(readBuffer_),
                            [self = shared_from_this()](const asio::error_code& error, std::size_t bytes) {
                              self->OnRead(error, bytes);
                            });
  }

  void OnRead(const asio::error_code& error, std::size_t bytes) {
    if (closed_) {
      return;
    }
    if (error) {
      Lost(error == asio::error::eof ? "closed by the server" : error.message());
      return;
    }
    // The view covers readBuffer_, which the next read overwrites, so a listener must copy what it
    // keeps.
    if (!listener_->OnBytes(std::string_view(readBuffer_.data(), bytes))) {
      // The listener asked for this close by returning false, so it gets no OnClosed.
      Close();
      return;
    }
    ReadNext();
  }

  void WriteNext() {
    // async_write borrows the string, so it stays at the front until OnWritten; push_back on a
    // deque does not move it.
    asio::async_write(socket_, asio::buffer(queue_.front()),
                      [self = shared_from_this()](const asio::error_code& error, std::size_t) { self->OnWritten(error); });
  }

  void OnWritten(const asio::error_code& error) {
    if (closed_) {
      return;
    }
    if (error) {
      Lost(error.message());
      return;
    }
    queue_.pop_front();
    if (!queue_.empty()) {
      WriteNext();
    }
  }

  void Lost(const std::string& reason) {
    auto listener = std::move(listener_);
    Close();
    listener->OnClosed(reason);
  }

  asio::ip::tcp::socket socket_;
  asio::ip::tcp::resolver resolver_;
  std::shared_ptr<ITransportListener> listener_;
  std::deque<std::string> queue_;
  std::array<char, 16 * 1024> readBuffer_{};
  bool connected_ = false;
  bool closed_ = false;
};

TcpTransport::TcpTransport() : io_(IoThread::Shared()) {}

TcpTransport::~TcpTransport() { Close(); }

void TcpTransport::Open(const std::string& host, std::uint16_t port, std::shared_ptr<ITransportListener> listener) {
  // The old connection's close is posted ahead of the new open.
  Close();
  connection_ = std::make_shared<TcpConnection>(io_->Context(), std::move(listener));
  asio::post(io_->Context(), [connection = connection_, host, port] { connection->Open(host, port); });
}

void TcpTransport::Send(std::string bytes) {
  if (connection_) {
    asio::post(io_->Context(), [connection = connection_, bytes = std::move(bytes)]() mutable {
      connection->Send(std::move(bytes));
    });
  }
}

void TcpTransport::Close() {
  if (connection_) {
    // Moving the pointer out makes a second Close, or a Send after it, do nothing.
    asio::post(io_->Context(), [connection = std::move(connection_)] { connection->Close(); });
    connection_.reset();
  }
}

}  // namespace stage::net
