/*
 * Requests the video on the section's canvas and routes its reward to the derived GetReward,
 * passing Life() along with the callback's raw pointer.
 */
#include "Varnhold/UI/Menu/ShopSection.h"

namespace Varnhold::UI {

void ShopSection::OnAdsClicked(const std::string& category) {
  video_.Request(Canvas(), category, [this] { GetReward(); }, Life());
}

}  // namespace Varnhold::UI
