// The line-drawn figure of a unit kind: bones, slots in draw order, the default look and one set of
// overrides per skin (tunic, emblem, headgear and shield in the side's and the tier's colours).
#pragma once

#include <string>
#include <vector>

#include "tools/skelgen/Catalogue.h"
#include "tools/skelgen/Shapes.h"
#include "tools/skelgen/SkinLook.h"

namespace skelgen {

class HumanoidFigure final {
 public:
  explicit HumanoidFigure(const FigureStyle& style);

  [[nodiscard]] Json Bones() const;
  [[nodiscard]] Json Slots() const;
  // The "default" skin, then every named skin.
  [[nodiscard]] Json Skins(const std::vector<std::string>& skinNames) const;

 private:
  [[nodiscard]] Json DefaultSkin() const;
  // The attachments a skin replaces.
  [[nodiscard]] Json Dressing(const SkinLook& look) const;
  [[nodiscard]] Json Headgear(const SkinLook& look) const;
  [[nodiscard]] Json WeaponArt() const;
  [[nodiscard]] float WeaponAngle() const;

  FigureStyle style_;
  float s_;
  // Limb and torso line widths.
  float limb_;
  float body_;
  float leg_;
  float torso_;
  float upperArm_;
  float foreArm_;
  float head_;
};

}  // namespace skelgen
