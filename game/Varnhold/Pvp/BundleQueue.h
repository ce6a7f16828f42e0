// The send queue of "17": bundles per unit, units in the order they first queued something since
// the last send. Continuous state keeps only its latest value per unit ("8" to "11"); the load-test
// harness keeps only the latest of every command.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Varnhold/Pvp/EntityPvpBundleWrapper.h"

namespace Varnhold::Pvp {

class BundleQueue final {
 public:
  enum class LatestOnly { ContinuousState, EveryCommand };

  explicit BundleQueue(LatestOnly rule = LatestOnly::ContinuousState) : rule_(rule) {}

  // Appends the bundle to the unit's list, first removing an earlier one of the same command
  // when the rule keeps only the latest.
  void AddBundle(const std::string& entityID, std::string command, stage::net::TypedObject data);
  [[nodiscard]] bool Empty() const { return wrappers_.empty(); }
  [[nodiscard]] const std::vector<EntityPvpBundleWrapper>& Wrappers() const { return wrappers_; }
  // The "17" parameters {"o": units, "a": "17"}; the queue is emptied.
  [[nodiscard]] stage::net::TypedObject TakeSendBundle();
  void Clear() { wrappers_.clear(); }

 private:
  [[nodiscard]] bool KeepsLatestOnly(std::string_view command) const;

  LatestOnly rule_;
  std::vector<EntityPvpBundleWrapper> wrappers_;
};

// Reads a received "17": for every unit object, every bundle in order, with "g" put into its data.
// A unit object without an id or list, or a bundle without a command or data, is skipped with a
// log line; the rest of the message is still read.
void ReadSendBundle(const stage::net::TypedObject& params,
                    const std::function<void(const std::string& entityID, const std::string& command,
                                             const stage::net::TypedObject& data)>& handle);

}  // namespace Varnhold::Pvp
