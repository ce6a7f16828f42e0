// The builders behind RegisterLaunchContent, one per piece of the launch content.
#pragma once

#include <string>
#include <vector>

#include "Varnhold/Manager/PlayerData/HourlyRewardInfo.h"
#include "Varnhold/Manager/Scenes/PrefabManager.h"
#include "stage/core/Object.h"
#include "stage/core/Scene.h"

namespace Content::Launch {

// Canvas sort orders: the screen, the UI root above it, the loading overlay above everything.
inline constexpr int kScreenSortOrder = 0;
inline constexpr int kUiRootSortOrder = 100;
inline constexpr int kOverlaySortOrder = 500;
// The highlight overlay that lifts one button at a time: above the battle's dialogs.
inline constexpr int kTutorialSortOrder = 400;

void BuildLauncherScene(stage::Scene& scene);
void BuildLoadingOverlay(stage::Object& root);
// The highlight overlay: a shade with a clear start, and the pointing hand on it.
void BuildTutorialOverlay(stage::Object& root);
void BuildUiRoot(stage::Scene& scene);
// The object kept across scenes that holds the template service and the hourly gift.
void BuildManagerObject(stage::Scene& scene);
// Those two services on an object of the caller's.
void AddManagers(stage::Object& managers);
// Drifting embers over the battlefield, started pre-warmed.
void BuildEmbers(stage::Scene& scene);

// The dialog templates the template service files by dialog class name. This is the one list of
// them; every dialog family adds its templates here.
void AddDialogTemplates(std::vector<Varnhold::Manager::TemplateHandle>& inputDialog);
// The hourly gift chain, slot by slot, from its text asset; empty (logged) when the asset is
// missing or not a JSON array.
[[nodiscard]] std::vector<Varnhold::Manager::HourlyRewardInfo> HourlyRewardChain();

}  // namespace Content::Launch
