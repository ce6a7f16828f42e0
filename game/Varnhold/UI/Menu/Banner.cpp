/*
 * Wires the tap at creation and, on start, draws one index that selects both the sprite and the
 * store id, so the picture shown and the page opened belong to the same game.
 */
#include "Varnhold/UI/Menu/Banner.h"

#include "stage/base/Random.h"
#include "stage/core/Application.h"

namespace Varnhold::UI {

void Banner::OnCreate() {
  if (button) button->onClick.Connect([this] { OnBannerClicked(); }, Life());
}

void Banner::Init() {
  const auto index = static_cast<std::size_t>(stage::Random::Shared().Range(0, static_cast<int>(kCount)));
  if (banner) banner->SetSprite(std::string(kSpritePrefix) + std::string(paths[index]));
  url = std::string(links[index]);
}

void Banner::OnBannerClicked() const {
  // Only ids from the table above reach the link.
  if (!url.empty()) stage::Application::OpenUrl(std::string(kStorePage) + url);
}

}  // namespace Varnhold::UI
