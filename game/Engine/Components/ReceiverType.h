// How an entity takes blows: faction managers skip NotReceiver and treat statues apart.
#pragma once

#include <cstdint>

namespace Engine::Components {

enum class ReceiverType : std::int32_t {
  NotReceiver = 0,
  Soldier = 1,
  Statue = 2,
  Other = 3,
};

}  // namespace Engine::Components
