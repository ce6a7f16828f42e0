// The twenty registry services as the start-up sequence builds them: held here from construction
// until registration, so nothing can resolve a service before every one has started.
#pragma once

#include <memory>

#include "Omberlyn/Runtime/Manager/IAnalyticsManager.h"
#include "Varnhold/Manager/Ads/AdsManager.h"
#include "Varnhold/Manager/Audio/AudioManager.h"
#include "Varnhold/Manager/PlayerData/BonusManager.h"
#include "Varnhold/Manager/PlayerData/BoosterStoreManager.h"
#include "Varnhold/Manager/Config/ConfigManager.h"
#include "Varnhold/Manager/Storage/DataManager.h"
#include "Varnhold/Manager/PlayerData/FreeDataManager.h"
#include "Varnhold/Manager/Analytics/FunctionLogger.h"
#include "Varnhold/Manager/PlayerData/GameDifficultManager.h"
#include "Varnhold/Manager/Notifications/INotificationManager.h"
#include "Varnhold/Manager/PlayerData/ISkinManager.h"
#include "Varnhold/Manager/PlayerData/LevelStoreManager.h"
#include "Varnhold/Manager/Analytics/MessagingManager.h"
#include "Varnhold/Manager/Analytics/MultiAnalyticsManager.h"
#include "Varnhold/Manager/Analytics/NimbusManager.h"
#include "Varnhold/Manager/Scenes/SceneLoader.h"
#include "Varnhold/Manager/PlayerData/StoreManager.h"
#include "Varnhold/Manager/PlayerData/UpgradeManager.h"
#include "Varnhold/Manager/PlayerData/VipDataManager.h"

namespace Varnhold::Manager {

struct StartupServices {
  // The game's services, in construction order. Later ones keep references to earlier ones (the
  // data stores, the wallet, the starter), so the record moves as a whole and never copies.
  static StartupServices Construct();

  std::unique_ptr<DataManager> firstDataStore;
  std::unique_ptr<DataManager> secondDataStore;
  std::unique_ptr<NimbusManager> nimbusManager;
  std::unique_ptr<MessagingManager> messagingManager;
  std::unique_ptr<FunctionLogger> functionLogger;
  std::unique_ptr<MultiAnalyticsManager> analyticsManager;
  std::unique_ptr<ConfigManager> configManager;
  std::unique_ptr<AdsManager> adsManager;
  std::unique_ptr<INotificationManager> notificationManager;
  std::unique_ptr<AudioManager> audioManager;
  std::unique_ptr<UpgradeManager> upgradeManager;
  std::unique_ptr<BoosterStoreManager> boosterStoreManager;
  std::unique_ptr<SceneLoader> sceneLoader;
  std::unique_ptr<GameDifficultManager> gameDifficultManager;
  std::unique_ptr<VipDataManager> vipDataManager;
  std::unique_ptr<FreeDataManager> freeDataManager;
  std::unique_ptr<StoreManager> storeManager;
  std::unique_ptr<LevelStoreManager> levelStoreManager;
  std::unique_ptr<ISkinManager> skinManager;
  std::unique_ptr<BonusManager> bonusManager;

  // The combined library analytics manager the analytics service keeps, shared with the ads,
  // the notifications and the conversion tracking.
  [[nodiscard]] std::shared_ptr<Omberlyn::IAnalyticsManager> AnalyticsBridge() const;
};

}  // namespace Varnhold::Manager
