// The twenty registry services as the start-up sequence builds them: held here from construction
// until registration, so nothing can resolve a service before every one has started.
#pragma once

#include <memory>

#include "Omberlyn/Runtime/Manager/IAnalyticsManager.h"
#include "Varnhold/Manager/AdsManager.h"
#include "Varnhold/Manager/AudioManager.h"
#include "Varnhold/Manager/BonusManager.h"
#include "Varnhold/Manager/BoosterStoreManager.h"
#include "Varnhold/Manager/ConfigManager.h"
#include "Varnhold/Manager/DataManager.h"
#include "Varnhold/Manager/FreeDataManager.h"
#include "Varnhold/Manager/FunctionLogger.h"
#include "Varnhold/Manager/GameDifficultManager.h"
#include "Varnhold/Manager/INotificationManager.h"
#include "Varnhold/Manager/ISkinManager.h"
#include "Varnhold/Manager/LevelStoreManager.h"
#include "Varnhold/Manager/MessagingManager.h"
#include "Varnhold/Manager/MultiAnalyticsManager.h"
#include "Varnhold/Manager/NimbusManager.h"
#include "Varnhold/Manager/SceneLoader.h"
#include "Varnhold/Manager/StoreManager.h"
#include "Varnhold/Manager/UpgradeManager.h"
#include "Varnhold/Manager/VipDataManager.h"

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
