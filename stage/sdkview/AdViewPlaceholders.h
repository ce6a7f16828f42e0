// Draws the local ad network's visible, loaded banner and rectangle views as placeholders where
// the network placed them. The network thinks in pixels of its configured screen; they are mapped
// onto the real one, so a bottom-centre banner stays bottom-centre in any window.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "stage/core/Component.h"
#include "stage/core/Handle.h"
#include "stage/sdk/AdNetworkTypes.h"

namespace stage {
class RectTransform;
}  // namespace stage

namespace stage::sdkview {

class AdViewPlaceholders final : public ComponentOf<AdViewPlaceholders> {
 public:
  AdViewPlaceholders() = default;
  AdViewPlaceholders(const AdViewPlaceholders&) = delete;
  AdViewPlaceholders& operator=(const AdViewPlaceholders&) = delete;

  // On its own overlay canvas, following AdNetworkSdk::Current().
  static AdViewPlaceholders& Create();

  [[nodiscard]] std::size_t PlaceholderCount() const { return placeholders_.size(); }

 protected:
  // After every update hook, so this frame's show, hide and move calls are drawn.
  void OnLateUpdate() override;

 private:
  using Key = std::pair<sdk::AdNetworkFormat, std::string>;

  [[nodiscard]] RectTransform& PlaceholderFor(const Key& key);

  std::map<Key, Handle<RectTransform>> placeholders_;
};

}  // namespace stage::sdkview
