// The menu dialogs' world with what the shop's tiles and sections resolve: the remote
// configuration with its built-in defaults (changeable per test), the free-reward counters, the
// level progress, and an advertising service the test answers.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Varnhold/Manager/Ads/AdsResult.h"
#include "Varnhold/Manager/Config/NullConfigManager.h"
#include "Varnhold/Manager/PlayerData/DefaultLevelStoreManager.h"
#include "Varnhold/Manager/PlayerData/FreeDataManager.h"
#include "game/Varnhold/UI/Menu/ScriptedAds.h"
#include "game/Varnhold/Dialog/Menu/MenuDialogsWorld.h"
#include "stage/core/Object.h"
#include "stage/ui/Text.h"

namespace Varnhold::UI::Testing {

class ShopTest : public Dialog::Testing::MenuDialogsTest {
 protected:
  void SetUp() override;

  // Replaces members of "option_config_v2" for the tiles made after it.
  void SetOptions(const std::string& json) { remoteConfig_->SetDefaultString("option_config_v2", json); }
  void AdvanceHours(double hours) { clock_.Clock().Advance(hours * 3600.0); }

  // A tile of class T on its own object with its count and amount texts, started.
  template <typename T>
  T& MakeTile(const std::string& name = "Tile") {
    stage::Object& object = stage::Object::Create(name);
    auto& tile = object.AddComponent<T>();
    tile.remainText = &object.AddChild("Remain").AddComponent<stage::Text>();
    tile.amountText = &object.AddChild("Amount").AddComponent<stage::Text>();
    Frame();
    return tile;
  }
  // Runs the video request until the ad service shows the video, then answers it.
  void WatchVideo(Manager::AdsResult result) {
    Frames(30);
    ads_->Answer(result);
    Frames(2);
  }
  // The dialogs of class T on the dialog canvas.
  template <typename T>
  [[nodiscard]] std::vector<T*> Shown() const {
    return canvas_->GetObject().GetComponentsInChildren<T>(true);
  }
  [[nodiscard]] bool HasLine(const std::string& fragment) const {
    return std::any_of(journal_.begin(), journal_.end(),
                       [&fragment](const std::string& line) { return line.find(fragment) != std::string::npos; });
  }

  Manager::NullConfigManager* remoteConfig_ = nullptr;
  Manager::FreeDataManager* freeData_ = nullptr;
  Manager::DefaultLevelStoreManager* levels_ = nullptr;
  ScriptedAds* ads_ = nullptr;
};

}  // namespace Varnhold::UI::Testing
