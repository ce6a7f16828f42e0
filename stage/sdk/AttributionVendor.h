// Stand-in for the attribution vendor: events and ad revenue with text values, written to
// attribution.jsonl. The developer key is only ever written masked.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "stage/sdk/JsonLinesSink.h"

namespace stage::sdk {

// Text parameters in the order they were added.
using TextParameters = std::vector<std::pair<std::string, std::string>>;

enum class MediationKind { Adnook, Adwave, Ironwell, Custom };

[[nodiscard]] std::string_view MediationKindName(MediationKind kind);

struct AdRevenue {
  std::string monetizationNetwork;
  MediationKind kind = MediationKind::Custom;
  double revenue = 0.0;
  std::string currency;
};

class AttributionVendor final {
 public:
  // `verbose` also writes every call to the engine log.
  explicit AttributionVendor(const std::filesystem::path& directory, bool verbose = false);

  void Init(std::string_view devKey, std::string_view appId);
  void SetDebug(bool debug);
  void Start();
  void RevenueStart();
  void RevenueSetDebug(bool debug);
  void SendEvent(std::string_view name, const TextParameters& parameters);
  void LogAdRevenue(const AdRevenue& revenue, const TextParameters& parameters);

  [[nodiscard]] bool Started() const { return started_; }
  [[nodiscard]] JsonLinesSink& Sink() { return sink_; }

 private:
  void Write(std::string_view operation, nlohmann::ordered_json record);

  JsonLinesSink sink_;
  bool verbose_;
  bool started_ = false;
};

}  // namespace stage::sdk
