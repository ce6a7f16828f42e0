/*
 * Loads a skeleton through the cache, rebuilds the player over it and then picks the skin to wear.
 */
#include "Varnhold/Dialog/Upgrade/SkinWearing.h"

#include "stage/anim/SkeletonDataCache.h"
#include "stage/base/Log.h"

namespace Varnhold::Dialog {

bool DressPreview(stage::SkeletonPlayer& player, const std::string& assetPath, const std::string& skinName) {
  auto data = stage::SkeletonDataCache::Load(assetPath);
  // Returns before the player is touched, so after a failed load it keeps what it showed.
  if (!data) {
    stage::Log::Warning("No skeleton " + assetPath + " for the skin preview: " + data.Error());
    return false;
  }
  const std::shared_ptr<const stage::SkeletonData> skeleton = std::move(data).Value();
  player.SetSkeletonData(skeleton);
  player.Initialize(true);
  if (skeleton->FindSkin(skinName) != nullptr) {
    player.SetSkin(skinName);
  } else {
    stage::Log::Warning(assetPath + " has no skin \"" + skinName + "\"; the default skin is shown");
    player.SetSkin(skeleton->DefaultSkin().name);
  }
  return true;
}

}  // namespace Varnhold::Dialog
