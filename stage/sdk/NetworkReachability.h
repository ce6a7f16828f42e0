// The device's network reachability. A desktop build is always online; the offline switch lets
// tests and debug runs see what a phone without a connection sees.
#pragma once

namespace stage {

class NetworkReachability final {
 public:
  NetworkReachability() = delete;

  [[nodiscard]] static bool IsReachable();
  static void SimulateOffline(bool offline);
};

}  // namespace stage
