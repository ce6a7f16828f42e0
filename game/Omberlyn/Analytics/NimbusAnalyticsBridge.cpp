/*
 * Forwards screen views, events and ad revenue to the typed analytics vendor, turning each variant
 * value into a type that vendor takes. The bridge holds no state: each method that sends something
 * fetches the shared vendor object itself. LogEvent picks one of three routes by the number of
 * parameters: the bare name, LogSingle for one, or a list filled through ListParameter. On both
 * parameter routes a null costs only its own parameter, and the event still goes out.
 */
#include "Omberlyn/Analytics/NimbusAnalyticsBridge.h"

#include <type_traits>
#include <vector>

#include "Omberlyn/Analytics/AdFormatText.h"
#include "Omberlyn/Runtime/Manager/TextChecks.h"
#include "Omberlyn/RemoteConfig/NimbusInitializer.h"
#include "stage/base/Log.h"
#include "stage/sdk/StandIns.h"

namespace Omberlyn::Internal {
namespace {

using stage::sdk::TypedAnalyticsVendor;
using stage::sdk::TypedParameter;

void ReportNull(const std::string& eventName, const std::string& key) {
  stage::Log::Warning("[Omberlyn-Analytics] Dropped the null parameter \"" + key + "\" of \"" + eventName + "\"");
}

// One entry of a parameter list: integers (bools as 1/0) widen to 64 bits, floats to double.
std::optional<TypedParameter> ListParameter(const std::string& key, const Value& value) {
  return std::visit(
      [&key](const auto& item) -> std::optional<TypedParameter> {
        using T = std::decay_t<decltype(item)>;
        // The order of the tests matters: bool is itself an integral type, so it must be caught
        // before the is_integral_v branch.
        if constexpr (std::is_same_v<T, std::monostate>) {
          // An empty result tells LogEvent to report the key, since the event's name is not known
          // here.
          return std::nullopt;
        } else if constexpr (std::is_same_v<T, bool>) {
          return TypedParameter{key, std::int64_t{item ? 1 : 0}};
        } else if constexpr (std::is_integral_v<T>) {
          return TypedParameter{key, static_cast<std::int64_t>(item)};
        } else if constexpr (std::is_floating_point_v<T>) {
          return TypedParameter{key, static_cast<double>(item)};
        } else {
          return TypedParameter{key, item};
        }
      },
      value);
}

// The one-parameter event: bools and 32-bit integers as 32-bit integers, the rest by kind.
void LogSingle(TypedAnalyticsVendor& vendor, const std::string& name, const std::string& key, const Value& value) {
  std::visit(
      [&](const auto& item) {
        using T = std::decay_t<decltype(item)>;
        if constexpr (std::is_same_v<T, std::monostate>) {
          ReportNull(name, key);
          // The event is still sent under its bare name, so it is counted even though its only
          // parameter was null.
          vendor.LogEvent(name);
        } else if constexpr (std::is_same_v<T, bool>) {
          vendor.LogEvent(name, key, std::int32_t{item ? 1 : 0});
        } else if constexpr (std::is_floating_point_v<T>) {
          vendor.LogEvent(name, key, static_cast<double>(item));
        } else if constexpr (std::is_same_v<T, std::string>) {
          vendor.LogEvent(name, key, std::string_view(item));
        } else {
          // Integers keep their own width here: a 32-bit 5 stays 32 bits, while ListParameter
          // would widen it to 64.
          vendor.LogEvent(name, key, item);
        }
      },
      value);
}

// Adnook would fall under the default as well, but LogAdRevenue returns before it asks for that
// network's text.
std::string_view AdPlatform(AdNetwork network) {
  switch (network) {
    case AdNetwork::Adwave: return "Adwave";
    case AdNetwork::Ironwell: return "Ironwell";
    default: return "Others";
  }
}

}  // namespace

stage::Task<bool> NimbusAnalyticsBridge::Initialize() { return NimbusInitializer::Initialize(); }

void NimbusAnalyticsBridge::LogScreen(const std::optional<std::string>& name) {
  auto& vendor = stage::sdk::StandIns::TypedAnalytics();
  const std::string event(TypedAnalyticsVendor::kScreenViewEvent);
  // A missing name still counts as a screen view, only without the name parameter; a present but
  // empty name is passed on as it is.
  if (name) {
    vendor.LogEvent(event, TypedAnalyticsVendor::kScreenNameParameter, std::string_view(*name));
  } else {
    vendor.LogEvent(event);
  }
}

void NimbusAnalyticsBridge::LogEvent(const std::string& name, const Parameters& parameters) {
  auto& vendor = stage::sdk::StandIns::TypedAnalytics();
  if (parameters.Empty()) {
    vendor.LogEvent(name);
    return;
  }
  // The count is taken before nulls are dropped, so two parameters with one null still go out as a
  // list, of one entry.
  if (parameters.Size() == 1) {
    LogSingle(vendor, name, parameters.Front().first, parameters.Front().second);
    return;
  }
  std::vector<TypedParameter> list;
  list.reserve(parameters.Size());
  for (const auto& [key, value] : parameters) {
    if (auto parameter = ListParameter(key, value)) {
      list.push_back(std::move(*parameter));
    } else {
      ReportNull(name, key);
    }
  }
  // When all values were null the list is empty, and the event is sent all the same.
  vendor.LogEvent(name, list);
}

void NimbusAnalyticsBridge::LogAdRevenue(AdNetwork mediationNetwork, const std::string& monetizationNetwork, double revenue,
                                         const std::string& currencyCode, AdFormat format, const std::string& adUnit,
                                         const Parameters&) {
  // This comes before the validity test, so Adnook revenue produces no error event either.
  if (mediationNetwork == AdNetwork::Adnook) return;
  // Bad data is not dropped but sent under the error name with the same parameters: a revenue of
  // 0.0 goes out as "ad_impression_error" with value 0.0.
  const bool valid = !IsBlank(monetizationNetwork) && revenue > 0.0 && !IsBlank(adUnit);
  stage::sdk::StandIns::TypedAnalytics().LogEvent(valid ? "ad_impression" : "ad_impression_error",
                                                  {{"ad_platform", std::string(AdPlatform(mediationNetwork))},
                                                   {"ad_source", monetizationNetwork},
                                                   {"ad_unit", adUnit},
                                                   {"ad_format", std::string(AdFormatText(format))},
                                                   {"value", revenue},
                                                   {"currency", currencyCode}});
}

}  // namespace Omberlyn::Internal
