// One tile of the skins dialog: a small preview of one skin, its highlight when chosen and its
// lock while the tier has not been reached.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "Engine/Entities/EntityType.h"
#include "stage/anim/SkeletonGraphic.h"
#include "stage/core/Component.h"
#include "stage/core/Handle.h"
#include "stage/core/Object.h"
#include "stage/ui/Button.h"

namespace Varnhold::Dialog {

class EntitySkin final : public stage::ComponentOf<EntitySkin> {
 public:
  // Set in the template.
  stage::Handle<stage::SkeletonGraphic> skeletonGraphic;
  stage::Handle<stage::Button> button;
  stage::Handle<stage::Object> highLight;
  stage::Handle<stage::Object> locked;
  stage::Handle<stage::Object> vipIcon;

  void SetSkin(Engine::Entities::EntityType type, std::int32_t index, std::string asset, std::string skinName,
               std::string displayName);
  void SetHighLight(bool value);
  void SetLocked(bool value);
  void ShowVipIcon(bool value);
  void SetOnClickCallback(std::function<void(EntitySkin&)> action) { _onClickCallback = std::move(action); }
  void OnClicked();

  [[nodiscard]] std::int32_t Index() const { return _index; }
  [[nodiscard]] const std::string& Asset() const { return _asset; }
  [[nodiscard]] const std::string& SkinName() const { return _skinName; }
  [[nodiscard]] const std::string& DisplayName() const { return _displayName; }

  // The small preview's scale for a kind and skin.
  [[nodiscard]] static float PreviewScale(Engine::Entities::EntityType type, const std::string& skinName);

 protected:
  void OnCreate() override;

 private:
  std::int32_t _index = 0;
  std::string _asset;
  std::string _skinName;
  std::string _displayName;
  std::function<void(EntitySkin&)> _onClickCallback;
};

}  // namespace Varnhold::Dialog
