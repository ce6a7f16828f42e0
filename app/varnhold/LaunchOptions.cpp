#include "app/varnhold/LaunchOptions.h"

#include <charconv>
#include <limits>
#include <string_view>

namespace varnhold {
namespace {

using Parsed = stage::Result<LaunchOptions>;

// The load-test screen opens thousands of connections: release builds do not even know its option.
#ifdef NDEBUG
constexpr bool kDebugBuild = false;
#else
constexpr bool kDebugBuild = true;
#endif

// A whole number within [low, high], or the option's error.
stage::Result<long> ParseWhole(std::string_view option, std::string_view text, long low, long high,
                               const char* expected) {
  long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must fill the whole text, so "12x" fails although its start parses. Empty text and
  // values too large for long are reported by from_chars itself.
  if (error != std::errc() || end != text.data() + text.size() || value < low || value > high) {
    return stage::Result<long>::Fail(std::string(option) + " needs " + expected + ", got \"" + std::string(text) + "\"");
  }
  return stage::Result<long>::Ok(value);
}

bool IsStandInFlag(std::string_view argument) { return argument == "--enable-cmd-channel"; }

bool IsStandInOption(std::string_view argument) {
  return argument == "--remote-config" || argument == "--cmd" || argument == "--cmd-socket" ||
         argument == "--notification-permission" || argument == "--notification-tap";
}

}  // namespace

const char* LaunchUsage() {
// A macro, because only adjacent literals can be joined at compile time. Both variants are
// therefore static strings that the caller never frees.
#define VARNHOLD_USAGE                                                                                  \
  "usage: varnhold [--headless] [--frames N] [--screenshot PATH] [--data-dir DIR]\n"                    \
  "                [--simulate LEVEL [--seed N] [--speed 1|2]]\n"                                       \
  "                [--remote-config FILE] [--cmd JSON]... [--enable-cmd-channel] [--cmd-socket PATH]\n" \
  "                [--notification-permission granted|denied|ask] [--notification-tap ID]\n"
  return kDebugBuild ? VARNHOLD_USAGE "                [--stress-test]   (debug builds: the load-test screen)\n"
                     : VARNHOLD_USAGE;
#undef VARNHOLD_USAGE
}

stage::Result<LaunchOptions> ParseLaunchOptions(const std::vector<std::string>& arguments) {
  LaunchOptions options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "--headless") {
      options.headless = true;
      continue;
    }
    if (argument == "--help" || argument == "-h") {
      options.showHelp = true;
      continue;
    }
    // In a release build the test is false, so the option ends up in the unknown-option error
    // below.
    if (kDebugBuild && argument == "--stress-test") {
      options.stressTest = true;
      continue;
    }
    if (IsStandInFlag(argument)) {
      options.standInArguments.push_back(argument);
      continue;
    }
    const bool takesValue = argument == "--frames" || argument == "--screenshot" || argument == "--data-dir" ||
                            argument == "--simulate" || argument == "--seed" || argument == "--speed" ||
                            IsStandInOption(argument);
    // Comes before the value check, so that a mistyped last option is reported as unknown and not
    // as lacking a value.
    if (!takesValue) return Parsed::Fail("unknown option \"" + argument + "\"");
    // An empty value counts as missing. One that starts with dashes is taken as it stands: in
    // "--frames --headless" the second word becomes the frame count, which ParseWhole then
    // refuses.
    if (i + 1 >= arguments.size() || arguments[i + 1].empty()) return Parsed::Fail(argument + " needs a value");
    const std::string& value = arguments[++i];
    if (IsStandInOption(argument)) {
      // Name and value go in as neighbours, and repeats are kept, so several --cmd options all get
      // through in order. For the single-value options below, the last one given wins.
      options.standInArguments.push_back(argument);
      options.standInArguments.push_back(value);
    } else if (argument == "--frames") {
      auto frames = ParseWhole(argument, value, 1, std::numeric_limits<long>::max(), "a positive whole number");
      if (!frames) return Parsed::FailFrom(frames);
      options.frames = frames.Value();
    } else if (argument == "--simulate") {
      auto level = ParseWhole(argument, value, 0, std::numeric_limits<int>::max(), "a level number from 0");
      if (!level) return Parsed::FailFrom(level);
      options.simulateLevel = static_cast<int>(level.Value());
      // main relies on this: a simulation uses the virtual clock, which exists only in headless
      // runs.
      options.headless = true;
    } else if (argument == "--seed") {
      auto seed = ParseWhole(argument, value, 0, std::numeric_limits<long>::max(), "a whole number from 0");
      if (!seed) return Parsed::FailFrom(seed);
      options.seed = static_cast<std::uint64_t>(seed.Value());
    } else if (argument == "--speed") {
      auto speed = ParseWhole(argument, value, 1, 2, "1 or 2");
      if (!speed) return Parsed::FailFrom(speed);
      options.speed = static_cast<int>(speed.Value());
    } else if (argument == "--screenshot") {
      options.screenshotPath = value;
    } else {
      // Only --data-dir is left at this point. A new option added to takesValue needs its own
      // branch above, or its value would land here.
      options.dataDirectory = value;
    }
  }
  // Checked at the end so that "--seed 7 --simulate 3" is accepted as well as the reverse order.
  if ((options.seed || options.speed != 1) && !options.simulateLevel) {
    return Parsed::Fail("--seed and --speed go with --simulate");
  }
  return Parsed::Ok(std::move(options));
}

}  // namespace varnhold
