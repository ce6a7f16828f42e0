/*
 * Shows an entity type's skins as tiles with a preview, and stores a choice as soon as a tile is
 * clicked. OnCreate fetches the skin service that Initialize and the clicks rely on, so it has to
 * run first. Initialize builds the tiles and marks the stored choice; it is written for one call
 * per dialog, as it adds tiles and a hide action without removing earlier ones. A click moves the
 * highlight, preview and name together once the service has accepted it.
 */
#include "Varnhold/Dialog/Upgrade/DialogSkins.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Varnhold/Analytics/AnalyticsController.h"
#include "Varnhold/Dialog/Upgrade/SkinWearing.h"
#include "Varnhold/Manager/PlayerData/ISkinManager.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "stage/core/Templates.h"

namespace Varnhold::Dialog {
namespace {

using Engine::Entities::EntityType;

// Names are matched exactly, and one that is not listed gets 0.35.
float StatueSize(const std::string& skinName) {
  if (skinName == "statue1" || skinName == "statue2" || skinName == "statue3") return 0.33F;
  if (skinName == "statue4") return 0.28F;
  return skinName == "statue5" ? 0.38F : 0.35F;
}

}  // namespace

void DialogSkins::OnCreate() {
  Dialog::OnCreate();
  _skinManager = &Manager::ServiceLocator::Resolve<Manager::ISkinManager>();
  if (buttonClose) buttonClose->onClick.Connect([this] { OnButtonCloseClicked(); }, Life());
}

std::int32_t DialogSkins::TileCount(std::int32_t nameCount, std::int32_t maxLevel) {
  // Also keeps the division below from dividing by zero.
  if (nameCount <= 0) return 0;
  // Levels per skin, rounded up. With 6 names and a maxLevel of 7 this is 2; 7 levels then make 4
  // steps, plus the first skin gives 5 tiles of the 6. A maxLevel of 0 gives 0 here and leaves one
  // tile.
  const auto per = static_cast<std::int64_t>(std::ceil(static_cast<double>(maxLevel) / nameCount));
  // Worked out in 64 bits, as maxLevel + per - 1 could overflow 32 bits for a very large level.
  const std::int64_t reachable = (per > 0 ? (std::int64_t{maxLevel} + per - 1) / per : 0) + 1;
  return static_cast<std::int32_t>(std::min<std::int64_t>(nameCount, reachable));
}

const std::string& DialogSkins::GetAsset(EntityType type) const {
  switch (type) {
    case EntityType::Statue: return assets[0];
    case EntityType::Miner:
    case EntityType::Sword:
    case EntityType::Archer:
    case EntityType::Spear:
    case EntityType::Wizard:
    // The enum's value is the index here, so the order of `assets` must follow EntityType; a
    // change to either has to be made in both.
    case EntityType::Giant: return assets[static_cast<std::size_t>(type)];
    default:
      throw std::invalid_argument("No skin preview for the entity type " + std::to_string(static_cast<int>(type)));
  }
}

void DialogSkins::Initialize(EntityType type, const Engine::Strategy::Skill::ISkillManager& skillManager, bool isVip) {
  _entityType = type;
  _skinManager->ClearRedDot(type);
  _isVip = isVip;
  const std::vector<std::string> names = _skinManager->GenerateSkinNames(type, Engine::Entities::FactionType::Ally);
  const std::vector<std::string> displays = _skinManager->GenerateSkinDisplayName(type);
  const std::int32_t maxLevel = _skinManager->GetMaxLevel(type, skillManager);
  const Manager::SkinIndex index = _skinManager->GetSkinIndex(type);
  const std::int32_t count = TileCount(static_cast<std::int32_t>(names.size()), maxLevel);
  for (std::int32_t tileIndex = 0; tileIndex < count && parentSkin; ++tileIndex) {
    // Counted from the end of the tiles shown, not of all names, so the special template moves
    // along when fewer skins are within reach.
    const bool statueTile = type == EntityType::Statue && tileIndex >= count - kStatueTiles;
    const stage::Handle<stage::Object> made =
        stage::Templates::Instantiate(statueTile ? statueTileTemplate : tileTemplate, parentSkin.Get());
    EntitySkin* tile = made ? made->GetComponent<EntitySkin>() : nullptr;
    if (tile == nullptr) continue;
    const std::string& name = names[static_cast<std::size_t>(tileIndex)];
    const std::string& asset =
        type == EntityType::Sword && name.find("viking") != std::string::npos ? vikingAsset : GetAsset(type);
    // The display names may be fewer than the skin names; a tile beyond their end shows its skin
    // name instead.
    const std::string display =
        static_cast<std::size_t>(tileIndex) < displays.size() ? displays[static_cast<std::size_t>(tileIndex)] : name;
    tile->SetSkin(type, tileIndex, asset, name, display);
    // With a highest index of 3, tiles 0 to 3 are open and those from 4 on are locked.
    tile->SetLocked(tileIndex > index.highest);
    tile->ShowVipIcon(false);
    tile->SetHighLight(false);
    tile->SetOnClickCallback([this](EntitySkin& clicked) { OnSkinClicked(clicked); });
    _tiles.emplace_back(tile);
    if (tileIndex == index.chosen) {
      tile->SetHighLight(true);
      _currentSkin = tile;
      SetSkin(asset, name);
      if (skinNameText) skinNameText->SetText(display);
      // Both start out equal, so closing without a new choice sends no event. If the chosen index
      // has no tile, nothing is highlighted and _currentSkin stays as it was.
      _selectedSkin = _previousSkin = {index.chosen, display};
    }
  }
  OnWillHide([this] {
    // Compares the last choice with the opening one, so going to another skin and back again sends
    // nothing.
    if (_selectedSkin != _previousSkin) TrackEventSelectSkin();
  });
}

std::vector<EntitySkin*> DialogSkins::Tiles() const {
  std::vector<EntitySkin*> tiles;
  for (const auto& tile : _tiles) {
    // Skips handles whose tile no longer exists, so the result can be shorter than _tiles.
    if (tile) tiles.push_back(tile.Get());
  }
  return tiles;
}

void DialogSkins::OnSkinClicked(EntitySkin& tile) {
  if (_currentSkin.Get() == &tile) return;
  // The highlight follows the stored choice, so it moves only when the service took it.
  if (!_skinManager->UpdateCurrentIndex(_entityType, tile.Index())) return;
  // Empty when no tile matched the stored choice, so the first click may have no highlight to
  // remove.
  if (_currentSkin) _currentSkin->SetHighLight(false);
  tile.SetHighLight(true);
  _currentSkin = &tile;
  SetSkin(tile.Asset(), tile.SkinName());
  if (skinNameText) skinNameText->SetText(tile.DisplayName());
  _selectedSkin = {tile.Index(), tile.DisplayName()};
}

void DialogSkins::SetSkin(const std::string& asset, const std::string& skinName) {
  // When the preview cannot be dressed, its scale, position and animation are left as they were.
  if (!skeletonGraphic || !DressPreview(*skeletonGraphic, asset, skinName)) return;
  stage::Transform& transform = skeletonGraphic->GetObject().GetTransform();
  float scale = 1.0F;
  stage::Vector3 position = transform.LocalPosition();
  if (_entityType == EntityType::Statue) {
    scale = StatueSize(skinName);
    // Set for each statue, not just for "statue3", so the shift of -30 is undone when another
    // statue follows it. Other types keep the position they have.
    position.x = skinName == "statue3" ? -30.0F : 0.0F;
  } else if (_entityType == EntityType::Giant) {
    scale = 0.4F;
  }
  transform.SetLocalScale({scale, scale, 1.0F});
  transform.SetLocalPosition(position);
  if (previewSkin) previewSkin->StartToLoopAnimation();
}

void DialogSkins::TrackEventSelectSkin() const {
  // Reports the display name of the last accepted choice, not its index or skin name.
  Analytics::AnalyticsController::GetInstance().TrackEventSelect(
      "display_upgrade", Analytics::AnalyticsController::ConvertToTrackingName(_selectedSkin.second));
}

}  // namespace Varnhold::Dialog
