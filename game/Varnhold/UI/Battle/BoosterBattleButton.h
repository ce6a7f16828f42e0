// One booster button of the battle's booster bar: the owned count and, while a timed booster of
// its type runs, a shrinking fill (or an effect object shown while it runs).
#pragma once

#include <cstdint>
#include <functional>

#include "Engine/Strategy/BoosterType.h"
#include "stage/core/Component.h"
#include "stage/core/Handle.h"
#include "stage/ui/Image.h"
#include "stage/ui/Text.h"

namespace Varnhold::UI {

class BoosterBattleButton final : public stage::ComponentOf<BoosterBattleButton> {
 public:
  using BoosterType = Engine::Strategy::BoosterType;
  using ClickAction = std::function<void(int index)>;

  // Below this share of time left the effect object goes away.
  static constexpr float kEffectShownAbove = 0.1F;

  // Set in the template.
  int index = 0;
  BoosterType boosterType = BoosterType::MinerHarder;
  stage::Handle<stage::Text> boosterText;
  stage::Handle<stage::Image> process;
  stage::Handle<stage::Object> m_Effect;

  void SetValue(std::int32_t value);
  void SetOnClick(ClickAction action) { clickCallback_ = std::move(action); }
  // The tap: the Tap sound, then the callback with the button number.
  void OnClicked();
  // `value` is the elapsed share of the running booster, 0 to 1.
  void SetProcess(float value);
  [[nodiscard]] bool IsProcessing() const { return process && process->FillAmount() > 0.0F; }
  [[nodiscard]] BoosterType Type() const { return boosterType; }

 private:
  ClickAction clickCallback_;
};

}  // namespace Varnhold::UI
