/*
 * Pins the contracts of the library's small building blocks: observer lists and the handle that
 * unsubscribes from them, the service locator, time conversion, ordered parameters and value
 * texts. The tests share no fixture; each builds the objects it needs, and the time tests put a
 * virtual clock in place first. Many expectations are exact texts, ids or orders, so a change of
 * wording or numbering in the library shows up here.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "Omberlyn/Ads/IAdsManager.h"
#include "Omberlyn/Notifications/IShellMobileNotification.h"
#include "Omberlyn/Overlays/ISceneManager.h"
#include "Omberlyn/Runtime/Manager/IAnalyticsManager.h"
#include "Omberlyn/Runtime/Manager/IAudioManager.h"
#include "Omberlyn/Runtime/Manager/IDataManager.h"
#include "Omberlyn/Runtime/Manager/ILogManager.h"
#include "Omberlyn/Runtime/Manager/IRemoteConfigManager.h"
#include "Omberlyn/Runtime/Manager/ObserverHandle.h"
#include "Omberlyn/Runtime/Manager/Parameters.h"
#include "Omberlyn/Runtime/Manager/ServiceLocator.h"
#include "Omberlyn/Runtime/Manager/ShellLogManager.h"
#include "Omberlyn/Runtime/Manager/TimeUtils.h"
#include "stage/base/Clock.h"

namespace Omberlyn {
namespace {

using Observer = std::function<void(std::vector<int>&)>;

// Removing id 1 leaves a gap: the next observer gets 3, not 1. A stale id therefore cannot remove
// someone else's observer, and dispatch still follows the order of adding.
TEST(ObserverManagerTest, IdsCountFromZeroAndAreNeverReused) {
  ObserverManager<int> manager;
  EXPECT_EQ(manager.AddObserver(10), 0);
  EXPECT_EQ(manager.AddObserver(11), 1);
  EXPECT_EQ(manager.AddObserver(12), 2);
  EXPECT_TRUE(manager.RemoveObserver(1));
  EXPECT_EQ(manager.AddObserver(13), 3);
  EXPECT_FALSE(manager.RemoveObserver(1));
  EXPECT_FALSE(manager.RemoveObserver(99));

  std::vector<int> seen;
  manager.DispatchEvent([&](int& observer) { seen.push_back(observer); });
  EXPECT_EQ(seen, (std::vector<int>{10, 12, 13}));
}

// In the first dispatch the first observer removes itself and the second, then adds a third, which
// has to wait for the next dispatch. The callback still uses its captures after removing itself,
// so the manager must keep the callable alive until it returns.
TEST(ObserverManagerTest, ObserversMayChangeTheManagerWhileCalled) {
  ObserverManager<std::function<void()>> manager;
  std::vector<std::string> calls;
  // Captured by reference, because the second observer's id is known only after the first has been
  // added; by the time of the dispatch it holds 1.
  int laterId = -1;
  manager.AddObserver([&] {
    calls.push_back("first");
    manager.RemoveObserver(0);
    manager.RemoveObserver(laterId);
    manager.AddObserver([&] { calls.push_back("added"); });
  });
  laterId = manager.AddObserver([&] { calls.push_back("removed before its turn"); });
  manager.DispatchEvent([](auto& observer) { observer(); });
  EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
  manager.DispatchEvent([](auto& observer) { observer(); });
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
}

TEST(ObserverHandleTest, DisposeRemovesFromEveryManagerOnceAndTheHandleIsReusable) {
  ObserverManager<int> first;
  ObserverManager<std::string> second;
  ObserverHandle handle;
  handle.AddObserver<int>(first, 1).AddObserver<std::string>(second, "a");
  ASSERT_EQ(first.ObserverCount(), 1U);
  ASSERT_EQ(second.ObserverCount(), 1U);
  handle.Dispose();
  EXPECT_EQ(first.ObserverCount(), 0U);
  EXPECT_EQ(second.ObserverCount(), 0U);
  // Nothing is left to remove here; a repeated call must neither fail nor stop the handle from
  // taking observers again.
  handle.Dispose();

  handle.AddObserver<int>(first, 2);
  EXPECT_EQ(first.ObserverCount(), 1U);
  handle.Dispose();
  EXPECT_EQ(first.ObserverCount(), 0U);
}

// Declares no ServiceName or ServiceType, so Provide has no name to register it under and must
// refuse it at run time.
struct Unmarked {};

class IOtherService {
 public:
  static constexpr std::string_view ServiceName = "Omberlyn.IOtherService";
  using ServiceType = IOtherService;
  virtual ~IOtherService() = default;
};

TEST(ServiceLocatorTest, ErrorsCarryTheFixedTexts) {
  ServiceLocator locator;
  try {
    locator.Provide(std::make_shared<Unmarked>());
    // FAIL() returns from the test instead of throwing by default, so the catch block below does
    // not swallow it.
    FAIL() << "no error";
  } catch (const std::exception& error) {
    EXPECT_STREQ(error.what(), "The requested service is not registered: Unmarked");
  }
  try {
    (void)locator.Resolve<ILogManager>();
    FAIL() << "no error";
  } catch (const std::exception& error) {
    EXPECT_STREQ(error.what(), "Cannot find the requested service: Omberlyn.ILogManager");
  }
}

// Registration goes by the interface's name, so the interface and the concrete type lead to the
// same entry. The pointers are compared by identity, which shows that the second provider replaced
// the first.
TEST(ServiceLocatorTest, AConcreteServiceIsFoundThroughItsInterfaceAndTheLastProviderWins) {
  ServiceLocator locator;
  auto first = std::make_shared<ShellLogManager>();
  auto second = std::make_shared<ShellLogManager>();
  locator.Provide(first);
  locator.Provide(second);
  EXPECT_EQ(locator.Resolve<ILogManager>(), second);
  EXPECT_EQ(locator.Resolve<ShellLogManager>(), second);
  EXPECT_THROW((void)locator.Resolve<IOtherService>(), std::out_of_range);
}

// The name an empty locator reports for T: the name T is looked up under.
template <typename T>
std::string LookedUpName() {
  try {
    (void)ServiceLocator().Resolve<T>();
  } catch (const std::out_of_range& error) {
    // Cuts the fixed prefix off by its length, leaving only the name, so this depends on the
    // wording that ErrorsCarryTheFixedTexts checks.
    return std::string(error.what()).substr(std::string_view("Cannot find the requested service: ").size());
  }
  // Matches none of the expected names, so a Resolve that wrongly succeeds fails the comparison
  // with a readable text.
  return "found in an empty locator";
}

// The last two names carry no "Omberlyn." prefix, and the table expects exactly that; making them
// uniform would change the key they are looked up under.
TEST(ServiceLocatorTest, EveryLibraryServiceIsLookedUpUnderItsOwnName) {
  const std::vector<std::pair<std::string, std::string>> names{
      {LookedUpName<IAdsManager>(), "Omberlyn.IAdsManager"},
      {LookedUpName<IAnalyticsManager>(), "Omberlyn.IAnalyticsManager"},
      {LookedUpName<IAudioManager>(), "Omberlyn.IAudioManager"},
      {LookedUpName<IDataManager>(), "Omberlyn.IDataManager"},
      {LookedUpName<ILogManager>(), "Omberlyn.ILogManager"},
      {LookedUpName<IRemoteConfigManager>(), "Omberlyn.IRemoteConfigManager"},
      {LookedUpName<ISceneManager>(), "ISceneManager"},
      {LookedUpName<Notifications::IShellMobileNotification>(), "IShellMobileNotification"},
  };
  for (const auto& [lookedUp, expected] : names) EXPECT_EQ(lookedUp, expected);
}

TEST(TimeUtilsTest, EpochCountsRoundDown) {
  const stage::ScopedVirtualClock clock;
  const auto utc = [](std::int64_t ticksSinceEpoch) {
    return stage::DateTime(stage::kUnixEpochTicks + ticksSinceEpoch, stage::DateTimeKind::Utc);
  };
  EXPECT_EQ(TimeUtils::ConvertDateTimeToEpochSeconds(utc(0)), 0);
  // Half a second before the epoch is -0.5 s, which rounds down to -1; plain integer division
  // would cut it to 0.
  EXPECT_EQ(TimeUtils::ConvertDateTimeToEpochSeconds(utc(-stage::kTicksPerSecond / 2)), -1);
  EXPECT_EQ(TimeUtils::ConvertDateTimeToEpochMilliSeconds(utc(stage::kTicksPerSecond)), 1000);
  EXPECT_EQ(TimeUtils::ConvertDateTimeToEpochMilliSeconds(utc(-1)), -1);
}

TEST(TimeUtilsTest, LocalTimesUseTheCalendarOffset) {
  stage::ScopedVirtualClock clock;
  clock.Clock().SetLocalOffsetSeconds(3600);
  // With the local offset at one hour, 01:00 local time on the epoch day is 00:00 UTC, so it must
  // convert to 0 and back to the same ticks.
  const stage::DateTime localOne(stage::kUnixEpochTicks + 3600 * stage::kTicksPerSecond, stage::DateTimeKind::Local);
  EXPECT_EQ(TimeUtils::ConvertDateTimeToEpochSeconds(localOne), 0);
  const auto back = TimeUtils::ConvertEpochSecondsToLocalDateTime(0);
  EXPECT_EQ(back.Kind(), stage::DateTimeKind::Local);
  EXPECT_EQ(back.Ticks(), localOne.Ticks());
  // These lie roughly 9,500 years after 1970 and 2,200 years before it, and must be refused rather
  // than wrapped into some other date.
  EXPECT_THROW((void)TimeUtils::ConvertEpochSecondsToLocalDateTime(300'000'000'000LL), std::out_of_range);
  EXPECT_THROW((void)TimeUtils::ConvertEpochSecondsToLocalDateTime(-70'000'000'000LL), std::out_of_range);
}

// Setting "z" again changes its value to 9 but keeps it in first place, and AddIfAbsent leaves an
// existing "a" alone. New keys go to the end, which gives z, a, m, b.
TEST(ParametersTest, KeepsInsertionOrderAndReplacesInPlace) {
  Parameters parameters{{"z", 1}, {"a", std::string("x")}};
  parameters.Set("m", 2.5);
  parameters.Set("z", 9);
  EXPECT_FALSE(parameters.AddIfAbsent("a", std::string("other")));
  EXPECT_TRUE(parameters.AddIfAbsent("b", true));
  std::vector<std::string> keys;
  for (const auto& [key, value] : parameters) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"z", "a", "m", "b"}));
  // std::get throws if the alternative is another one, so this also checks that a plain int is
  // stored as a 32-bit value.
  EXPECT_EQ(std::get<std::int32_t>(*parameters.Find("z")), 9);
  EXPECT_TRUE(parameters.Remove("a"));
  EXPECT_FALSE(parameters.Remove("a"));
}

TEST(ValueTextTest, DefaultTextsIgnoreTheLocale) {
  // 1 << 40 does not fit into 32 bits and so exercises the 64-bit alternative; a default-made
  // Value gives an empty text.
  const struct {
    Value value;
    std::string text;
  } cases[] = {{true, "True"}, {std::int32_t{-3}, "-3"}, {std::int64_t{1} << 40, "1099511627776"},
               {1.5F, "1.5"},  {0.0125, "0.0125"},       {std::string("t"), "t"},
               {Value{}, ""}};
  for (const auto& c : cases) EXPECT_EQ(ValueText(c.value), c.text) << ValueKindName(c.value);
}

}  // namespace
}  // namespace Omberlyn
