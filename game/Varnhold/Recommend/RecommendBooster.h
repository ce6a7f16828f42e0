// The battle's booster tips: every 30 s (3 s while a tip shows) it looks for an owned booster that
// suits the moment, opens the booster bar and points at that booster's button.
#pragma once

#include <array>
#include <vector>

#include "Engine/Strategy/BoosterType.h"
#include "stage/core/Component.h"
#include "stage/core/Handle.h"
#include "stage/ui/RectTransform.h"

namespace Engine::Manager {
class IGoldManager;
class ILevelManager;
}  // namespace Engine::Manager
namespace Varnhold::UI {
class BoosterContainer;
}

namespace Varnhold::Recommend {

class RecommendBooster final : public stage::ComponentOf<RecommendBooster> {
 public:
  using BoosterType = Engine::Strategy::BoosterType;

  static constexpr float WaitToRecommend = 30.0F;
  static constexpr float WaitToReset = 3.0F;
  static constexpr float kWeakStatue = 0.5F;

  // Set in the template.
  stage::Handle<UI::BoosterContainer> boosterContainer;
  stage::Handle<stage::Object> widget;
  // The bar's button places, indexed by the position table.
  std::vector<stage::Handle<stage::Object>> boosterOriginal;
  stage::Handle<stage::RectTransform> boosterClone;

  // The managers live as long as the battle that calls this; nothing runs before it.
  void Init(Engine::Manager::IGoldManager& goldManager, Engine::Manager::ILevelManager& levelManager, bool enable);
  void SetEnable(bool enable);
  [[nodiscard]] bool Enable() const { return _enable; }
  // The frame time before the battle speed.
  void Step(float deltaSeconds);
  void HideRecommend();

  [[nodiscard]] BoosterType PrevRecommend() const { return _prevRecommend; }
  [[nodiscard]] static int PositionOf(BoosterType type);

 private:
  void Check();
  [[nodiscard]] bool Suits(BoosterType type) const;
  void ShowRecommend(BoosterType type);

  static constexpr std::array<BoosterType, 9> _boosters{
      BoosterType::MinerHarder, BoosterType::Ambush,       BoosterType::SwordRage,
      BoosterType::Healer,      BoosterType::GoldenSpear,  BoosterType::Griffon,
      BoosterType::StatueTurret, BoosterType::SpearMadness, BoosterType::RainArrow,
  };

  Engine::Manager::IGoldManager* _goldManager = nullptr;
  Engine::Manager::ILevelManager* _levelManager = nullptr;
  float _counterWaitToRecommend = 0.0F;
  bool _enable = false;
  BoosterType _prevRecommend = BoosterType::Unknown;
};

}  // namespace Varnhold::Recommend
