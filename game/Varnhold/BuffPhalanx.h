// The phalanx talents of an empire: an allied spearman that joins enough spearmen on the field
// blocks and hits harder, each talent under its own key. The bonus is settled when the spearman
// is counted and stays for its life.
#pragma once

#include <cstdint>
#include <string_view>

#include "Engine/Entities/Entity.h"
#include "stage/core/Component.h"
#include "stage/core/Handle.h"

namespace Varnhold {

class BuffPhalanx : public stage::Component {
 public:
  static constexpr std::int32_t kDefenseBonus = 10;
  static constexpr float kDamageBonus = 10.0F;

  [[nodiscard]] Engine::Entities::Entity* Spear() const { return spear_.Get(); }
  void SetSpear(Engine::Entities::Entity* spear) { spear_ = spear; }
  [[nodiscard]] std::int32_t Count() const { return m_Count; }
  // The spearmen on the field; above the threshold the spearman gets the bonus once.
  void SetCount(std::int32_t count);

 protected:
  BuffPhalanx(std::string_view key, std::int32_t threshold) : key_(key), threshold_(threshold) {}
  BuffPhalanx(const BuffPhalanx&) = default;

 private:
  std::string_view key_;
  std::int32_t threshold_;
  stage::Handle<Engine::Entities::Entity> spear_;
  std::int32_t m_Count = 0;
};

class BuffPhalanx1 final : public stage::ComponentOf<BuffPhalanx1, BuffPhalanx> {
 public:
  BuffPhalanx1() : ComponentOf("phalanx-1", 4) {}
};

class BuffPhalanx2 final : public stage::ComponentOf<BuffPhalanx2, BuffPhalanx> {
 public:
  BuffPhalanx2() : ComponentOf("phalanx-2", 9) {}
};

class BuffPhalanx3 final : public stage::ComponentOf<BuffPhalanx3, BuffPhalanx> {
 public:
  BuffPhalanx3() : ComponentOf("phalanx-3", 14) {}
};

}  // namespace Varnhold
