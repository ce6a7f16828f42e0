// The shop: one horizontally scrolling page with the gem section and the coin section, and the
// dialog's own currency bar. The page can be placed on a section at once or scrolled to it.
#pragma once

#include <string>

#include "Varnhold/Dialog/Common/Dialog.h"
#include "Varnhold/UI/Menu/GemBar.h"
#include "Varnhold/UI/Menu/MenuDialogs.h"
#include "Varnhold/UI/Menu/ShopCoins.h"
#include "Varnhold/UI/Menu/ShopGems.h"
#include "stage/core/Handle.h"
#include "stage/tween/Tween.h"
#include "stage/ui/Button.h"
#include "stage/ui/RectTransform.h"
#include "stage/ui/ScrollRect.h"

namespace Varnhold::Dialog {

class DialogShop final : public stage::ComponentOf<DialogShop, Dialog<DialogShop>>, public UI::IShopSections {
 public:
  static constexpr double kScrollSeconds = 1.0;

  // Set in the template.
  stage::Handle<UI::GemBar> gemBar;
  stage::Handle<stage::ScrollRect> scrollRect;
  stage::Handle<stage::RectTransform> content;
  stage::Handle<stage::RectTransform> gemsTarget;
  stage::Handle<stage::RectTransform> coinsTarget;
  stage::Handle<UI::ShopGems> gems;
  stage::Handle<UI::ShopCoins> coins;
  stage::Handle<stage::Button> buttonClose;

  // Hands the canvas to both sections and wires the bar's buttons to the sections.
  void Show(stage::Canvas& canvas) override;
  void JumpToGems() override;
  void JumpToCoins() override;
  void ScrollToGems();
  void ScrollToCoins();
  // The content position that puts the section marker's left edge at the view's left edge.
  [[nodiscard]] stage::Vector2 GetAnchoredPosition(const stage::RectTransform& target) const;
  // Sets the content's x, keeping its y; a drag's inertia stops.
  void MoveToX(float x);

 protected:
  [[nodiscard]] std::string Screen() const override { return "display_shop"; }
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  void JumpTo(const stage::Handle<stage::RectTransform>& target);
  void ScrollTo(const stage::Handle<stage::RectTransform>& target);

  stage::Tween scroll_;
};

}  // namespace Varnhold::Dialog
