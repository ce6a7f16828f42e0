/*
 * Applies the remote online settings to one process-wide set of server addresses and to the menu's
 * button, and counts finished battles. LoadPvpConfig feeds ApplyConfig, and the getters read the
 * same set without needing a component, so the addresses stay in place after the menu is gone.
 */
#include "Varnhold/Pvp/Lobby/PvpManager.h"

#include "Varnhold/Analytics/AnalyticsController.h"
#include "Varnhold/Manager/Config/ConfigManager.h"
#include "Varnhold/Manager/PlayerData/LevelStoreManager.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "Varnhold/Manager/Storage/SaveKeys.h"
#include "Varnhold/Pvp/Lobby/PvpConfig.h"
#include "stage/base/Format.h"

namespace Varnhold::Pvp {
namespace {

using Manager::ServiceLocator;

struct Servers {
  std::string server_ip = PvpManager::kDefaultServer;
  std::string server_ips = PvpManager::kDefaultServer;
  std::int32_t server_port = PvpManager::kDefaultServerPort;
};

Servers& Statics() {
  static Servers servers;
  return servers;
}

}  // namespace

void PvpManager::LoadPvpConfig() {
  if (!ServiceLocator::HasService<Manager::ConfigManager>()) return;
  const auto parsed = PvpConfig::Parse(ServiceLocator::Resolve<Manager::ConfigManager>().GetString("pvp_config_v2"));
  if (!parsed) return;
  const PvpConfig& config = *parsed;
  // Comes before the level check, so the addresses are taken over even when no level store is
  // registered or the button stays open.
  ApplyConfig(config);
  if (!ServiceLocator::HasService<Manager::LevelStoreManager>()) return;
  // The gate only closes here; nothing re-enables a button that is already shut. With the gate
  // enabled and level_unlock 10, level 9 is locked and level 10 is not.
  if (!config.LocksOnlineButton(ServiceLocator::Resolve<Manager::LevelStoreManager>().GetLastLevel())) return;
  if (onlineButton) onlineButton->SetInteractable(false);
  if (unlockPanel) unlockPanel->SetActive(true);
  if (unlockText) unlockText->SetText(stage::Format("Lv.{0}", config.level_unlock));
}

void PvpManager::ApplyConfig(const PvpConfig& config) {
  Statics() = {config.server_ip, config.server_ips, config.server_port};
}

void PvpManager::TrackPvpResult(bool isWin) {
  stage::IPreferences& store = Manager::SaveKeys::Direct(Manager::SaveKeys::kMatchCount);
  const std::int32_t count = store.GetInt(Manager::SaveKeys::kMatchCount, 0) + 1;
  (void)store.SetInt(Manager::SaveKeys::kMatchCount, count);
  Analytics::AnalyticsController::GetInstance().TrackPvpResult(isWin, count);
}

const std::string& PvpManager::GetServer_IPS() { return Statics().server_ips; }

const std::string& PvpManager::GetServer_IP() { return Statics().server_ip; }

std::uint16_t PvpManager::GetServer_Port() {
  const std::int32_t port = Statics().server_port;
  // The range is checked before the cast, which would wrap instead of failing: 65537 would become
  // port 1. A record without a port leaves 0 and so gets 9933.
  return static_cast<std::uint16_t>(port > 0 && port <= 65535 ? port : kDefaultServerPort);
}

void PvpManager::ResetServers() { Statics() = {}; }

}  // namespace Varnhold::Pvp
