// A cross-promotion picture for one of the studio's other games, picked at random, that opens
// that game's store page when tapped.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "stage/core/Component.h"
#include "stage/core/Handle.h"
#include "stage/ui/Button.h"
#include "stage/ui/Image.h"

namespace Varnhold::UI {

class Banner final : public stage::ComponentOf<Banner> {
 public:
  static constexpr std::size_t kCount = 3;
  static constexpr std::string_view kSpritePrefix = "Textures/ADS/Banner_";
  // Desktop has no handler for the store app's own scheme, so the page opens on the web.
  static constexpr std::string_view kStorePage = "https://play.google.com/store/apps/details?id=";
  // Parallel: the picture codes and the store ids of the promoted games.
  static constexpr std::array<std::string_view, kCount> paths{"towerkeep", "skyforge", "minerush"};
  static constexpr std::array<std::string_view, kCount> links{"com.varnhold.towerkeep", "com.varnhold.skyforge",
                                                             "com.varnhold.minerush"};

  // Set in the template; the button is wired when the banner is made.
  stage::Handle<stage::Image> banner;
  stage::Handle<stage::Button> button;

  [[nodiscard]] const std::string& Url() const { return url; }
  void Init();
  void OnBannerClicked() const;

 protected:
  void OnCreate() override;
  void OnStart() override { Init(); }

 private:
  std::string url;
};

}  // namespace Varnhold::UI
