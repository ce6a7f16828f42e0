// The pieces the main menu is drawn with, in the launch screen's dusk-and-gold look: icon images,
// framed plates, round icon buttons and the currency bar.
#pragma once

#include <string>

#include "Content/LaunchArt.h"
#include "Varnhold/UI/Menu/GemBar.h"
#include "stage/core/Object.h"
#include "stage/ui/Button.h"
#include "stage/ui/Image.h"
#include "stage/ui/Text.h"

namespace Content::Menu {

using Art::Place;

inline constexpr stage::Color kPlate{0.09F, 0.07F, 0.12F, 0.86F};
inline constexpr stage::Color kPlateLight{0.20F, 0.16F, 0.26F, 0.92F};

// An image showing a painted icon, letting taps through.
stage::Image& IconImage(stage::Object& parent, std::string name, const std::string& sprite, const Place& place);
// A dark plate framed in ink with a thin gold trim along its top.
stage::RectTransform& Plate(stage::Object& parent, std::string name, const Place& place);
// A framed button showing an icon over a label (the label's text set by the caller); `label` null
// for an icon alone, `icon` non-null to be handed the icon's image.
stage::Button& IconButton(stage::Object& parent, std::string name, const std::string& sprite, const Place& place,
                          stage::Text** label, stage::Image** icon = nullptr);
// The gems and coins strip, anchored to the top-right corner of `parent`.
Varnhold::UI::GemBar& CurrencyBar(stage::Object& parent);

}  // namespace Content::Menu
