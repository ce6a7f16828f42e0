// The server's command line.
#pragma once

#include <string>
#include <vector>

#include "server/ServerConfig.h"
#include "stage/base/Result.h"

namespace server {

inline constexpr const char* kLoginCodeVariable = "VARNHOLD_LOGIN_CODE";

struct ServerOptions {
  ServerConfig config;
  bool verbose = false;
  bool showHelp = false;
};

// Pass the arguments without the program name: parsing starts at index 0, where a program name
// would be rejected as an unknown option.
[[nodiscard]] stage::Result<ServerOptions> ParseServerOptions(const std::vector<std::string>& arguments);
[[nodiscard]] const char* ServerUsage();

}  // namespace server
