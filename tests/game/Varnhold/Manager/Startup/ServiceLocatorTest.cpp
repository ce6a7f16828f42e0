/*
 * Exercises the static service registry: lookup by name and by type, replacement, entries whose
 * lifetime belongs to someone else, completion actions and the one-time initialization sequence.
 * The small service classes come first and differ in how they inherit kServiceName, which decides
 * the name they are found under. The registry is static, so the fixture resets it and swaps in an
 * in-memory preference store around each test. Failure tests run a callable through a helper that
 * turns an exception into its text, so messages can be compared exactly.
 */
#include "Varnhold/Manager/Startup/ServiceLocator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Varnhold/Manager/Storage/DataManager.h"
#include "Varnhold/Manager/Storage/DefaultDataManager.h"
#include "Varnhold/Manager/Storage/LocalSecondDataStorage.h"
#include "Varnhold/Manager/Storage/LocalDataStorage.h"
#include "Varnhold/Manager/Storage/PlayerPrefs.h"
#include "stage/base/Log.h"
#include "stage/task/CompletionSource.h"

namespace Varnhold::Manager {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// A tagged abstract base, an implementation below it and a tagged interface, as the game's
// services are shaped.
class StoreManager : public IService {
 public:
  static constexpr std::string_view kServiceName = "StoreManager";
};

// Declares no kServiceName of its own. The inherited one makes it register as "StoreManager", so
// the base and the implementation lead to the same entry.
class DefaultStoreManager final : public StoreManager {
 public:
  stage::Task<bool> Initialize() override { return stage::Task<bool>::FromResult(true); }
};

// Does not derive from IService. An implementation has to inherit both, and the service name then
// comes from this side.
class ISkinManager {
 public:
  static constexpr std::string_view kServiceName = "ISkinManager";
  virtual ~ISkinManager() = default;
};

class DefaultSkinManager final : public IService, public ISkinManager {
 public:
  stage::Task<bool> Initialize() override { return stage::Task<bool>::FromResult(true); }
};

// Claims the name "StoreManager" without deriving from StoreManager. A lookup by name finds it,
// but a typed lookup for StoreManager must reject it.
class OtherService final : public IService {
 public:
  static constexpr std::string_view kServiceName = "StoreManager";
  stage::Task<bool> Initialize() override { return stage::Task<bool>::FromResult(true); }
};

class ServiceLocatorTest : public ::testing::Test {
 protected:
  // Registry entries, pending actions and the completed state would otherwise leak from one test
  // into the next, since nothing here belongs to an instance.
  void SetUp() override {
    ServiceLocator::Reset();
    PlayerPrefs::Use(stage::PreferenceStore::OpenInMemory());
  }
  void TearDown() override {
    ServiceLocator::Reset();
    PlayerPrefs::Use(nullptr);
  }
};

// Gives the what() text of the exception thrown by `action`, or an empty string when it returns
// normally. Anything not derived from std::exception passes through and fails the test.
std::string FailureText(const std::function<void()>& action) {
  try {
    action();
  } catch (const std::exception& error) {
    return error.what();
  }
  return "";
}

TEST_F(ServiceLocatorTest, ResolvesByTaggedBaseAndByImplementation) {
  auto owned = std::make_unique<DefaultStoreManager>();
  // Taken before the move, because `owned` is null once the registry has the service. The raw
  // pointer then proves that both lookups return this very object and not a copy.
  DefaultStoreManager* store = owned.get();
  ServiceLocator::Register<DefaultStoreManager>(std::move(owned));

  EXPECT_EQ(&ServiceLocator::Resolve<StoreManager>(), store);
  EXPECT_EQ(&ServiceLocator::Resolve<DefaultStoreManager>(), store);
  EXPECT_TRUE(ServiceLocator::HasService("StoreManager"));
  EXPECT_TRUE(ServiceLocator::HasService<DefaultStoreManager>());
}

TEST_F(ServiceLocatorTest, ResolvesByTaggedInterface) {
  auto owned = std::make_unique<DefaultSkinManager>();
  DefaultSkinManager* skins = owned.get();
  ServiceLocator::Register<DefaultSkinManager>(std::move(owned));

  EXPECT_TRUE(ServiceLocator::HasService("ISkinManager"));
  EXPECT_EQ(&ServiceLocator::Resolve<DefaultSkinManager>(), skins);
}

// Both stores register under one name, so the later entry answers lookups by base and by
// implementation. The replaced store must not be destroyed, because `firstStore` is still used
// afterwards.
TEST_F(ServiceLocatorTest, TheSecondDataStoreWinsAndTheFirstStaysUsable) {
  auto first = std::make_unique<DefaultDataManager>(std::make_unique<LocalDataStorage>());
  auto second = std::make_unique<DefaultDataManager>(std::make_unique<LocalSecondDataStorage>());
  DataManager& firstStore = *first;
  DataManager* secondStore = second.get();
  ServiceLocator::Register<DefaultDataManager>(std::move(first));
  ServiceLocator::Register<DefaultDataManager>(std::move(second));

  EXPECT_EQ(&ServiceLocator::Resolve<DataManager>(), secondStore);
  EXPECT_EQ(&ServiceLocator::Resolve<DefaultDataManager>(), secondStore);
  // Services handed the first store keep using it after it was replaced in the registry.
  firstStore.SetInt("vip_manager_probe", 4);
  EXPECT_EQ(firstStore.GetInt("vip_manager_probe", 0), 4);
}

TEST_F(ServiceLocatorTest, FailuresCarryTheExactTexts) {
  EXPECT_EQ(FailureText([] { (void)ServiceLocator::Resolve<StoreManager>(); }),
            "Cannot find the requested service: StoreManager");
  // Registered under the name, but not a StoreManager.
  ServiceLocator::Register<OtherService>(std::make_unique<OtherService>());
  // The name now has an entry, yet the text is the same as for an empty registry: a type mismatch
  // is reported as a missing service.
  EXPECT_EQ(FailureText([] { (void)ServiceLocator::Resolve<StoreManager>(); }),
            "Cannot find the requested service: StoreManager");
  EXPECT_FALSE(ServiceLocator::HasService("PrefabManager"));
}

// The registry holds a reference and a watch on the anchor here, not ownership. Whoever registers
// this way must end the anchor no later than the object itself.
TEST_F(ServiceLocatorTest, AnEntryOwnedElsewhereReadsAsAbsentOnceItsOwnerDies) {
  DefaultStoreManager component;
  auto life = std::make_unique<stage::LifeAnchor>();
  ServiceLocator::Register<DefaultStoreManager>(component, life->Watch());
  EXPECT_EQ(&ServiceLocator::Resolve<StoreManager>(), &component);

  // Only the anchor dies; `component` is still alive on the stack. The entry therefore vanishes
  // because of the watch, not because the object was destroyed.
  life.reset();
  EXPECT_FALSE(ServiceLocator::HasService("StoreManager"));
  EXPECT_EQ(FailureText([] { (void)ServiceLocator::Resolve<StoreManager>(); }),
            "Cannot find the requested service: StoreManager");
}

TEST_F(ServiceLocatorTest, CompletionActionsRunOnceInOrderAndRemovalTakesTheLastEqualEntry) {
  std::vector<std::string> ran;
  // The integers serve as identities: only their addresses are used, to tell which entries belong
  // to which owner.
  int owner = 0;
  int other = 0;
  ServiceLocator::AddActionRunOnInitCompleted(&owner, [&ran] { ran.push_back("a"); });
  ServiceLocator::AddActionRunOnInitCompleted(&other, [&ran] { ran.push_back("b"); });
  ServiceLocator::AddActionRunOnInitCompleted(&owner, [&ran] { ran.push_back("c"); });
  // The list is a(owner), b(other), c(owner). Removal searches from the end and takes one entry,
  // so c goes while a stays, although both have the same owner.
  ServiceLocator::RemoveRunOnInitCompleted(&owner);

  ServiceLocator::CompleteInitialization();
  EXPECT_THAT(ran, ElementsAre("a", "b"));
  // The first completion used up the list, so a second one adds nothing to `ran`.
  ServiceLocator::CompleteInitialization();
  EXPECT_THAT(ran, ElementsAre("a", "b"));
}

TEST_F(ServiceLocatorTest, TheSameActionAddedTwiceRunsTwice) {
  int runs = 0;
  int owner = 0;
  const auto action = [&runs] { ++runs; };
  ServiceLocator::AddActionRunOnInitCompleted(&owner, action);
  ServiceLocator::AddActionRunOnInitCompleted(&owner, action);
  ServiceLocator::CompleteInitialization();
  EXPECT_EQ(runs, 2);
}

// Completion is a one-way state until Reset. A late action is dropped with a log message instead
// of being kept for the next completion or run at once.
TEST_F(ServiceLocatorTest, AnActionAddedAfterCompletionNeverRunsAndIsReported) {
  ServiceLocator::CompleteInitialization();
  stage::ScopedLogCapture log;
  bool ran = false;
  int owner = 0;
  ServiceLocator::AddActionRunOnInitCompleted(&owner, [&ran] { ran = true; });
  ServiceLocator::CompleteInitialization();
  EXPECT_FALSE(ran);
  EXPECT_TRUE(log.Sink().Contains("will never run"));
}

// The first action both appends to the list while it is being run and throws. Completion has to
// survive the change, log the exception text and go on to "second"; "late" arrives too late and is
// never run.
TEST_F(ServiceLocatorTest, ActionsMayChangeTheListAndAThrowingOneDoesNotStopTheRest) {
  stage::ScopedLogCapture log;
  std::vector<std::string> ran;
  int owner = 0;
  ServiceLocator::AddActionRunOnInitCompleted(&owner, [&ran, &owner] {
    ran.push_back("first");
    ServiceLocator::AddActionRunOnInitCompleted(&owner, [&ran] { ran.push_back("late"); });
    throw std::runtime_error("broken action");
  });
  ServiceLocator::AddActionRunOnInitCompleted(&owner, [&ran] { ran.push_back("second"); });

  ServiceLocator::CompleteInitialization();
  EXPECT_THAT(ran, ElementsAre("first", "second"));
  EXPECT_TRUE(log.Sink().Contains("broken action"));
}

TEST_F(ServiceLocatorTest, InitializeRunsTheSequenceOnceAndReportsProgress) {
  EXPECT_EQ(ServiceLocator::InitializationProgress(), 0.0f);
  int starts = 0;
  // Copies of a completion source share one state. The lambda captures a copy, yet
  // finish.TrySetResult() below still ends the task that the sequence returned.
  const stage::CompletionSource<void> finish;
  ServiceLocator::SetInitializationSequence([&starts, finish] {
    ++starts;
    ServiceLocator::ResetInitializationSteps();
    ServiceLocator::AddInitializationSteps(4);
    ServiceLocator::CountInitializationStep();
    return finish.GetTask();
  });

  // The second call joins the run in progress instead of starting another, so `starts` stays 1.
  // One counted step of four gives 1 / 4 = 0.25, and both tasks end together when `finish` is set.
  const stage::Task<void> first = ServiceLocator::Initialize();
  const stage::Task<void> second = ServiceLocator::Initialize();
  EXPECT_EQ(starts, 1);
  EXPECT_FLOAT_EQ(ServiceLocator::InitializationProgress(), 0.25f);
  EXPECT_FALSE(second.IsDone());
  finish.TrySetResult();
  EXPECT_TRUE(first.IsDone());
  EXPECT_TRUE(second.IsDone());
}

TEST_F(ServiceLocatorTest, InitializeFailsWithoutASequenceAndWithOneThatThrows) {
  EXPECT_TRUE(ServiceLocator::Initialize().IsFaulted());
  ServiceLocator::Reset();
  // The exception leaves the sequence before any task exists. Initialize must turn it into a
  // faulted task, from which Result() rethrows the original text.
  ServiceLocator::SetInitializationSequence([]() -> stage::Task<void> { throw std::runtime_error("constructor"); });
  const stage::Task<void> task = ServiceLocator::Initialize();
  EXPECT_TRUE(task.IsFaulted());
  EXPECT_EQ(FailureText([&task] { task.Result(); }), "constructor");
  EXPECT_FALSE(ServiceLocator::HasService("DataManager"));
}

// Minified means no whitespace between tokens, which the expected fragment checks. A missing
// resource throws with a non-empty message rather than giving empty text.
TEST_F(ServiceLocatorTest, MinifiesAJsonResource) {
  EXPECT_THAT(ServiceLocator::GetMinifyJsonFromFile("Configs/pvp_config_v2"), HasSubstr("{\"enable\":true,"));
  EXPECT_FALSE(FailureText([] { (void)ServiceLocator::GetMinifyJsonFromFile("Configs/does_not_exist"); }).empty());
}

}  // namespace
}  // namespace Varnhold::Manager
