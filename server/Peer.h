// One connected session as the zone sees it. Both calls are thread-safe and never block.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace server {

class IPeer {
 public:
  virtual ~IPeer() = default;
  [[nodiscard]] virtual std::uint64_t Id() const = 0;
  virtual void Send(std::shared_ptr<const std::string> frame) = 0;
  // Ends the session; the zone hears of it through its disconnect call.
  virtual void Close(const std::string& reason) = 0;
};

}  // namespace server
