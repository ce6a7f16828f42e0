/*
 * Holds one tile's skin data and shows it. SetSkin stores the values and dresses the small
 * preview, and a button press passes the tile itself to the registered callback, which can read
 * the skin back through the getters.
 */
#include "Varnhold/Dialog/Upgrade/EntitySkin.h"

#include <utility>

#include "Varnhold/Dialog/Upgrade/SkinWearing.h"

namespace Varnhold::Dialog {

using Engine::Entities::EntityType;

void EntitySkin::OnCreate() {
  if (button) button->onClick.Connect([this] { OnClicked(); }, Life());
}

float EntitySkin::PreviewScale(EntityType type, const std::string& skinName) {
  if (type == EntityType::Statue) {
    // Names must match exactly: statue2 gives 0.13, while statue3 and an unlisted statue name both
    // give 0.14.
    if (skinName == "statue1" || skinName == "statue2") return 0.13F;
    return skinName == "statue4" ? 0.11F : 0.14F;
  }
  return type == EntityType::Giant ? 0.2F : 0.55F;
}

void EntitySkin::SetSkin(EntityType type, std::int32_t index, std::string asset, std::string skinName,
                         std::string displayName) {
  _index = index;
  _asset = std::move(asset);
  _skinName = std::move(skinName);
  _displayName = std::move(displayName);
  // The values are already stored, so a tile without a preview still reports its skin.
  if (!skeletonGraphic) return;
  DressPreview(*skeletonGraphic, _asset, _skinName);
  const float scale = PreviewScale(type, _skinName);
  skeletonGraphic->GetObject().GetTransform().SetLocalScale({scale, scale, 1.0F});
}

void EntitySkin::SetHighLight(bool value) {
  if (highLight) highLight->SetActive(value);
}

void EntitySkin::SetLocked(bool value) {
  if (locked) locked->SetActive(value);
  if (button) button->SetInteractable(!value);
}

void EntitySkin::ShowVipIcon(bool value) {
  if (vipIcon) vipIcon->SetActive(value);
}

void EntitySkin::OnClicked() {
  if (_onClickCallback) _onClickCallback(*this);
}

}  // namespace Varnhold::Dialog
