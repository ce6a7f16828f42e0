/*
 * Wires the concrete services together by hand, passing each one the earlier services it depends
 * on. The two data stores come first because most of the player-data services are built over one
 * of them; analytics comes before ads and notifications, and configuration before the wallet and
 * level store. Nothing is started here.
 */
#include "Varnhold/Manager/Startup/StartupServices.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Varnhold/Manager/Audio/DefaultAudioManager.h"
#include "Varnhold/Manager/PlayerData/DefaultBoosterStoreManager.h"
#include "Varnhold/Manager/Storage/DefaultDataManager.h"
#include "Varnhold/Manager/Analytics/DefaultFunctionLogger.h"
#include "Varnhold/Manager/PlayerData/DefaultLevelStoreManager.h"
#include "Varnhold/Manager/Scenes/DefaultSceneLoader.h"
#include "Varnhold/Manager/PlayerData/DefaultSkinManager.h"
#include "Varnhold/Manager/PlayerData/DefaultStoreManager.h"
#include "Varnhold/Manager/PlayerData/DefaultUpgradeManager.h"
#include "Varnhold/Manager/Storage/LocalDataStorage.h"
#include "Varnhold/Manager/Storage/LocalSecondDataStorage.h"
#include "Varnhold/Manager/Ads/MultiAdsManager.h"
#include "Varnhold/Manager/Analytics/MultiFunctionLogger.h"
#include "Varnhold/Manager/Config/NimbusConfigManager.h"
#include "Varnhold/Manager/Analytics/NimbusFunctionLogger.h"
#include "Varnhold/Manager/Notifications/NotificationManager.h"
#include "Varnhold/Manager/Analytics/NullMessagingManager.h"
#include "stage/locale/Localization.h"

namespace Varnhold::Manager {

StartupServices StartupServices::Construct() {
  StartupServices services;
  // The references handed out below point at heap objects, so they stay valid when the record is
  // moved. Members are destroyed in reverse order of declaration, which puts the stores last,
  // after the services that refer to them.
  services.firstDataStore = std::make_unique<DefaultDataManager>(std::make_unique<LocalDataStorage>());
  services.secondDataStore = std::make_unique<DefaultDataManager>(std::make_unique<LocalSecondDataStorage>());
  services.nimbusManager = std::make_unique<NimbusManager>();
  services.messagingManager = std::make_unique<NullMessagingManager>();
  // Filled with push_back because a braced list would have to copy its elements, and unique_ptr
  // cannot be copied.
  std::vector<std::unique_ptr<FunctionLogger>> loggers;
  loggers.push_back(std::make_unique<DefaultFunctionLogger>());
  loggers.push_back(std::make_unique<NimbusFunctionLogger>(*services.nimbusManager));
  services.functionLogger = std::make_unique<MultiFunctionLogger>(std::move(loggers));
  services.analyticsManager = std::make_unique<MultiAnalyticsManager>();
  auto config = std::make_unique<NimbusConfigManager>(*services.secondDataStore);
  // Taken before the pointer moves into the record; the move changes the owner, not the object's
  // address.
  ConfigManager& configManager = *config;
  services.configManager = std::move(config);
  // AnalyticsBridge gives null until analyticsManager is set, so this line and the next must stay
  // below its construction.
  services.adsManager = std::make_unique<MultiAdsManager>(services.AnalyticsBridge());
  // The raw pointer does not keep the bridge alive; the analytics service does. The translator
  // looks a key up when it is called, not here.
  services.notificationManager = std::make_unique<NotificationManager>(
      services.AnalyticsBridge().get(), [](std::string_view key) { return stage::Localization::Main().Translate(key); });
  // Which store a service gets decides the namespace its values are saved in. The two are
  // disjoint, so switching a service to the other store would hide the values saved by earlier
  // runs.
  services.audioManager = std::make_unique<DefaultAudioManager>(*services.secondDataStore);
  services.upgradeManager = std::make_unique<DefaultUpgradeManager>(*services.secondDataStore);
  services.boosterStoreManager = std::make_unique<DefaultBoosterStoreManager>(*services.secondDataStore);
  services.sceneLoader = std::make_unique<DefaultSceneLoader>();
  services.gameDifficultManager = std::make_unique<GameDifficultManager>();
  // Only its store: the gift track schedules no reminder of its own.
  services.vipDataManager = std::make_unique<VipDataManager>(*services.firstDataStore);
  services.freeDataManager = std::make_unique<FreeDataManager>(*services.firstDataStore);
  auto wallet = std::make_unique<DefaultStoreManager>(*services.secondDataStore, configManager);
  StoreManager& storeManager = *wallet;
  services.storeManager = std::move(wallet);
  // Level prices come from the remote configuration, which the level store reads at call time.
  services.levelStoreManager = std::make_unique<DefaultLevelStoreManager>(*services.secondDataStore, configManager);
  // Takes the first store for itself but the wallet built over the second, so the wallet must
  // exist by now.
  services.skinManager = std::make_unique<DefaultSkinManager>(*services.firstDataStore, storeManager);
  services.bonusManager = std::make_unique<BonusManager>(*services.firstDataStore);
  return services;
}

// Null before the analytics service is built and again once RegisterAll has moved it out of the
// record.
std::shared_ptr<Omberlyn::IAnalyticsManager> StartupServices::AnalyticsBridge() const {
  return analyticsManager ? analyticsManager->Bridge() : nullptr;
}

}  // namespace Varnhold::Manager
