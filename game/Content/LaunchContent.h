// The launch content: the launch scene with its loading overlay, UI root and manager object, and
// the scenes the launcher leads to until their own screens exist.
#pragma once

namespace Content {

inline constexpr const char* kLaunchScene = "Launcher";
inline constexpr const char* kMainMenuScene = "MainMenu";
inline constexpr const char* kTutorialScene = "LevelSceneTutorial";
inline constexpr const char* kLevelScene = "LevelScene";
inline constexpr const char* kUpgradeScene = "UpgradeScene";
inline constexpr const char* kOnlineBattleScene = "LevelScene PvP";
inline constexpr const char* kLoadingTemplate = "Prefabs/Loading";

// Registers the scenes and templates above, and the dialog templates the manager object lists;
// call it once before loading kLaunchScene.
void RegisterLaunchContent();

}  // namespace Content
