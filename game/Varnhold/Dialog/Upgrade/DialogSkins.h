// The skins of one unit kind: a tile per skin the kind's upgrades can reach, locked above the
// highest tier reached, a large looping preview and the chosen skin's name. A click on an
// unlocked tile wears that skin at once; closing after a change reports the choice.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Entities/EntityType.h"
#include "Engine/Strategy/Skill/ISkillManager.h"
#include "Varnhold/Dialog/Common/Dialog.h"
#include "Varnhold/Dialog/Upgrade/EntitySkin.h"
#include "Varnhold/Dialog/Upgrade/PreviewSkin.h"
#include "stage/anim/SkeletonGraphic.h"
#include "stage/core/Handle.h"
#include "stage/core/Object.h"
#include "stage/ui/Button.h"
#include "stage/ui/Text.h"

namespace Varnhold::Manager {
class ISkinManager;
}

namespace Varnhold::Dialog {

class DialogSkins final : public stage::ComponentOf<DialogSkins, Dialog<DialogSkins>> {
 public:
  static constexpr std::size_t kAssetCount = 7;
  // The statue's last tiles that use the statue tile template.
  static constexpr std::int32_t kStatueTiles = 3;

  // Set in the template: the tile templates (paths), the tiles' container, the large preview, the
  // skeletons by kind (0 Statue, 1 Miner ... 6 Giant), the Sword skeleton of the "viking" skins,
  // the chosen skin's name and the close button.
  std::string tileTemplate;
  std::string statueTileTemplate;
  stage::Handle<stage::Object> parentSkin;
  stage::Handle<stage::SkeletonGraphic> skeletonGraphic;
  stage::Handle<PreviewSkin> previewSkin;
  std::array<std::string, kAssetCount> assets;
  std::string vikingAsset;
  stage::Handle<stage::Text> skinNameText;
  stage::Handle<stage::Button> buttonClose;

  // How many tiles the kind shows: as many tiers as its upgrades can reach, at most one per name.
  [[nodiscard]] static std::int32_t TileCount(std::int32_t nameCount, std::int32_t maxLevel);
  // Throws std::invalid_argument for a kind without skins.
  [[nodiscard]] const std::string& GetAsset(Engine::Entities::EntityType type) const;

  void Initialize(Engine::Entities::EntityType type, const Engine::Strategy::Skill::ISkillManager& skillManager,
                  bool isVip);
  void OnSkinClicked(EntitySkin& tile);

  [[nodiscard]] std::vector<EntitySkin*> Tiles() const;
  // The highlighted tile; null when the stored choice is not among the tiles shown.
  [[nodiscard]] EntitySkin* CurrentSkin() const { return _currentSkin.Get(); }

 protected:
  [[nodiscard]] std::string Screen() const override { return "display_skins"; }
  void OnCreate() override;

 private:
  using ShownSkin = std::pair<std::int32_t, std::string>;

  void SetSkin(const std::string& asset, const std::string& skinName);
  void TrackEventSelectSkin() const;

  Manager::ISkinManager* _skinManager = nullptr;
  Engine::Entities::EntityType _entityType = Engine::Entities::EntityType::Unknown;
  stage::Handle<EntitySkin> _currentSkin;
  ShownSkin _previousSkin{-1, ""};
  ShownSkin _selectedSkin{-1, ""};
  bool _isVip = false;
  std::vector<stage::Handle<EntitySkin>> _tiles;
};

}  // namespace Varnhold::Dialog
