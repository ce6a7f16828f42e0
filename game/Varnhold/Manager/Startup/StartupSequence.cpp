/*
 * Starts the game's services one after another and publishes them together at the end. Install
 * only stores a closure in the registry; Run then builds the services through the factory, holds
 * them in a local record and awaits their steps in a fixed order. A stop request makes the
 * remaining steps fall through uncounted and ends the run before registration, and an exception
 * from a step ends it there and then. Only a full run hands the record to the registry and fires
 * the completion actions.
 */
#include "Varnhold/Manager/Startup/StartupSequence.h"

#include <chrono>
#include <string>
#include <utility>

#include "Varnhold/Manager/Config/ConfigDefaults.h"
#include "Varnhold/Manager/PlayerRecord/Module.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "Varnhold/Manager/Storage/PlayerPrefs.h"
#include "Varnhold/Manager/Upgrade/UpgradeQueue.h"
#include "stage/base/Log.h"
#include "stage/task/Delay.h"

namespace Varnhold::Manager {

namespace {

// One counted step: skipped once stopped; the service's answer is dropped, false counts like true.
stage::Task<void> InitializeService(std::string_view name, std::function<stage::Task<bool>()> action) {
  // Looked at only before the step begins: a stop that arrives while the action runs lets it
  // finish, be counted and pause, and the next step is the first one skipped.
  if (ServiceLocator::ForceStopped()) co_return;
  const auto started = std::chrono::steady_clock::now();
  (void)co_await action();
  const auto tookMs =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count();
  stage::Log::Info(std::string(name) + " took " + std::to_string(tookMs) + " ms");
  // Reached only when the action did not throw, so a failing step stays uncounted. Five finished
  // steps of 20 give a progress of 5 / 20 = 0.25.
  ServiceLocator::CountInitializationStep();
  // The last step pauses too, so a full run spends about 20 * 100 ms = 2 s here.
  co_await stage::Delay(StartupSequence::kStepPauseMs, stage::TimeKind::Real);
}

// Each under its own class's registry name; the second data store replaces the first.
void RegisterAll(StartupServices services) {
  // Both pointers have the static type DataManager, so the order of these two lines decides which
  // store Resolve<DataManager>() returns.
  ServiceLocator::Register(std::move(services.firstDataStore));
  ServiceLocator::Register(std::move(services.secondDataStore));
  ServiceLocator::Register(std::move(services.audioManager));
  ServiceLocator::Register(std::move(services.storeManager));
  ServiceLocator::Register(std::move(services.levelStoreManager));
  ServiceLocator::Register(std::move(services.sceneLoader));
  ServiceLocator::Register(std::move(services.upgradeManager));
  ServiceLocator::Register(std::move(services.boosterStoreManager));
  ServiceLocator::Register(std::move(services.gameDifficultManager));
  ServiceLocator::Register(std::move(services.vipDataManager));
  ServiceLocator::Register(std::move(services.freeDataManager));
  ServiceLocator::Register(std::move(services.skinManager));
  ServiceLocator::Register(std::move(services.bonusManager));
  ServiceLocator::Register(std::move(services.adsManager));
  ServiceLocator::Register(std::move(services.notificationManager));
  ServiceLocator::Register(std::move(services.nimbusManager));
  ServiceLocator::Register(std::move(services.configManager));
  ServiceLocator::Register(std::move(services.functionLogger));
  ServiceLocator::Register(std::move(services.messagingManager));
  ServiceLocator::Register(std::move(services.analyticsManager));
}

}  // namespace

void StartupSequence::Install(ServiceFactory factory) {
  // Run takes its own copy of the captured factory, so its coroutine does not depend on this
  // closure staying alive.
  ServiceLocator::SetInitializationSequence([factory = std::move(factory)] { return Run(factory); });
}

stage::Task<void> StartupSequence::Run(ServiceFactory factory) {
  ServiceLocator::ResetInitializationSteps();
  StartupServices s = factory();
  // Added after the factory has returned, so progress reads 0 during construction. The constant
  // must equal the number of InitializeService calls below, or a full run does not end at 1.
  ServiceLocator::AddInitializationSteps(kCountedSteps);

  // The closures may capture s by reference because it lives in this coroutine's frame and each
  // step is awaited before the next begins.
  co_await InitializeService("InitializeDataManager", [&] { return s.firstDataStore->Initialize(); });
  co_await InitializeService("InitializeSecondDataManager", [&] { return s.secondDataStore->Initialize(); });
  co_await InitializeService("InitializeNimbusManager", [&] { return s.nimbusManager->Initialize(); });
  co_await InitializeService("InitializeConfigManager", [&] {
    // Defaults go in before the configuration service starts; both belong to the step, so a
    // stopped run does neither.
    ConfigDefaults::Register(*s.configManager);
    return s.configManager->Initialize();
  });
  co_await InitializeService("InitializeSceneLoader", [&] { return s.sceneLoader->Initialize(); });
  co_await InitializeService("InitializeStoreManager", [&] { return s.storeManager->Initialize(); });
  co_await InitializeService("InitializeBonusManager", [&] { return s.bonusManager->Initialize(); });
  co_await InitializeService("InitializeFunctionLogger", [&] { return s.functionLogger->Initialize(); });
  co_await InitializeService("InitializeMessagingManager", [&] { return s.messagingManager->Initialize(); });
  co_await InitializeService("InitializeAnalyticsManager", [&] { return s.analyticsManager->Initialize(); });
  // Conversion tracking is no counted step and runs even once stopped.
  (void)co_await Module::Tracking().InitializeAsync(s.AnalyticsBridge());
  co_await InitializeService("InitializeAdsManager", [&] { return s.adsManager->Initialize(); });
  co_await InitializeService("InitializeNotificationManager", [&] { return s.notificationManager->Initialize(); });
  co_await InitializeService("InitializeAudioManager", [&] { return s.audioManager->Initialize(); });
  co_await InitializeService("InitializeLevelStoreManager", [&] { return s.levelStoreManager->Initialize(); });
  // This closure is itself a coroutine that uses its captures after a suspension; it stays alive
  // because InitializeService holds the action by value in its own frame.
  co_await InitializeService("InitializeUpgradeManager", [&]() -> stage::Task<bool> {
    const bool loaded = co_await s.upgradeManager->Initialize();
    // Timed upgrades that ended while the app was closed count in battle before the upgrade
    // screen is opened again.
    UpgradeQueue::ApplyCompleted(PlayerPrefs::Primary(), *s.upgradeManager);
    co_return loaded;
  });
  co_await InitializeService("InitializeBoosterStoreManager", [&] { return s.boosterStoreManager->Initialize(); });
  co_await InitializeService("InitializeGameDifficultManager", [&] { return s.gameDifficultManager->Initialize(); });
  co_await InitializeService("InitializeVipManager", [&] { return s.vipDataManager->Initialize(); });
  co_await InitializeService("InitializeFreeManager", [&] { return s.freeDataManager->Initialize(); });
  co_await InitializeService("InitializeSkinManager", [&] { return s.skinManager->Initialize(); });

  // Also catches a stop made during the last step or its pause. Returning destroys the record with
  // its services, and the completion actions do not run.
  if (ServiceLocator::ForceStopped()) {
    stage::Log::Info("Start-up stopped before its end; no service is registered");
    co_return;
  }
  // Leaves s empty, so no step may follow. Registration precedes completion so that the completion
  // actions can resolve the services.
  RegisterAll(std::move(s));
  ServiceLocator::CompleteInitialization();
}

}  // namespace Varnhold::Manager
