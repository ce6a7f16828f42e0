// The client's TCP stream, run on the process's shared I/O thread.
#pragma once

#include <memory>

#include "stage/net/Transport.h"

namespace stage::net {

class IoThread;
class TcpConnection;

class TcpTransport final : public ITransport {
 public:
  TcpTransport();
  ~TcpTransport() override;
  TcpTransport(const TcpTransport&) = delete;
  TcpTransport& operator=(const TcpTransport&) = delete;

  void Open(const std::string& host, std::uint16_t port, std::shared_ptr<ITransportListener> listener) override;
  void Send(std::string bytes) override;
  void Close() override;

 private:
  // Declared first so that it outlives the connection: the I/O thread must stop last.
  std::shared_ptr<IoThread> io_;
  std::shared_ptr<TcpConnection> connection_;
};

}  // namespace stage::net
