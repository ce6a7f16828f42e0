// The game's banner places: the library's banner and its medium rectangle.
#pragma once

namespace Varnhold::Manager {

enum class AdSpaceId { BottomBanner = 0, RectangleBanner = 1 };

}  // namespace Varnhold::Manager
