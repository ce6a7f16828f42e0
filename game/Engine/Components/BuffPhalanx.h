// The phalanx talents of an empire: an allied spearman that joins enough spearmen on the field
// blocks and hits harder, each talent under its own key. The bonus is settled when the spearman
// is counted and stays for its life.
#pragma once

#include <cstdint>
#include <string_view>

#include "Engine/Entities/Entity.h"
#include "stage/core/Component.h"
#include "stage/core/Handle.h"

namespace Engine::Components {

class BuffPhalanx : public stage::Component {
 public:
  static constexpr std::int32_t kDefenseBonus = 10;
  static constexpr float kDamageBonus = 10.0F;

  [[nodiscard]] Entities::Entity* Spear() const { return spear_.Get(); }
  void SetSpear(Entities::Entity* spear) { spear_ = spear; }
  [[nodiscard]] std::int32_t Count() const { return m_Count; }
  // The spearmen on the field; above the threshold the spearman gets the bonus once.
  void SetCount(std::int32_t count);

 protected:
  BuffPhalanx(std::string_view key, std::int32_t threshold) : key_(key), threshold_(threshold) {}
  BuffPhalanx(const BuffPhalanx&) = default;

 private:
  std::string_view key_;
  std::int32_t threshold_;
  stage::Handle<Entities::Entity> spear_;
  std::int32_t m_Count = 0;
};

class BuffPhalanx1 final : public stage::ComponentOf<BuffPhalanx1, BuffPhalanx> {
 public:
  // The talent id and the key of its bonus.
  static constexpr const char* kKey = "phalanx-1";
  BuffPhalanx1() : ComponentOf(kKey, 4) {}
};

class BuffPhalanx2 final : public stage::ComponentOf<BuffPhalanx2, BuffPhalanx> {
 public:
  // The talent id and the key of its bonus.
  static constexpr const char* kKey = "phalanx-2";
  BuffPhalanx2() : ComponentOf(kKey, 9) {}
};

class BuffPhalanx3 final : public stage::ComponentOf<BuffPhalanx3, BuffPhalanx> {
 public:
  // The talent id and the key of its bonus.
  static constexpr const char* kKey = "phalanx-3";
  BuffPhalanx3() : ComponentOf(kKey, 14) {}
};

}  // namespace Engine::Components
