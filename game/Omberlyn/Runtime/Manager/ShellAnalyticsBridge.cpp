/*
 * Writes analytics calls to the log as single info lines instead of sending them to a vendor. It
 * needs no start-up, so Initialize completes at once with true.
 */
#include "Omberlyn/Runtime/Manager/ShellAnalyticsBridge.h"

#include <fmt/format.h>

#include "stage/base/Log.h"

namespace Omberlyn::Internal {

stage::Task<bool> ShellAnalyticsBridge::Initialize() { return stage::Task<bool>::FromResult(true); }

void ShellAnalyticsBridge::LogScreen(const std::optional<std::string>& name) {
  // An unset name and an empty one both give "screen=".
  stage::Log::Info("screen=" + name.value_or(""));
}

void ShellAnalyticsBridge::LogEvent(const std::string& name, const Parameters& parameters) {
  std::string line = "[" + name + "]";
  for (const auto& [key, value] : parameters) line += " [" + key + "=" + ValueText(value) + "]";
  stage::Log::Info(line);
}

// The unnamed arguments are left out of the line, so the amount appears without its currency.
void ShellAnalyticsBridge::LogAdRevenue(AdNetwork, const std::string& monetizationNetwork, double revenue, const std::string&,
                                        AdFormat format, const std::string&, const Parameters&) {
  stage::Log::Info(fmt::format("[network={}] revenue={} format={}", monetizationNetwork, revenue, AdFormatName(format)));
}

}  // namespace Omberlyn::Internal
