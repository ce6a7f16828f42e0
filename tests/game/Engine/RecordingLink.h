// A unit's online link that writes down, as text, what the unit tells the peer.
#pragma once

#include <string>
#include <vector>

#include "Engine/Components/IEntityPvp.h"
#include "stage/core/Component.h"

namespace Engine::testing {

// Each message becomes one string, a number followed by its values with colons between them, and
// sent keeps them in call order. Facing and velocity leave no entry.
class RecordingLink final : public stage::ComponentOf<RecordingLink>, public Components::IEntityPvp {
 public:
  [[nodiscard]] const std::string& EntityID() const override { return id; }
  void SendAnimation(Components::ActionAnimation animation) override {
    sent.push_back("10:" + std::to_string(static_cast<int>(animation)));
  }
  void SendFaceTo(bool /*forward*/) override {}
  // For target "S" and an animation whose value is 3, the entry is "12:S:3".
  void SendFightInformation(const std::string& targetID, Components::ActionAnimation animation) override {
    sent.push_back("12:" + targetID + ":" + std::to_string(static_cast<int>(animation)));
  }
  // The cast drops the fraction, so an amount of 7.9 is written as "13:7".
  void SendTakeDame(float amount) override { sent.push_back("13:" + std::to_string(static_cast<int>(amount))); }
  void SendDie() override { sent.emplace_back("14"); }
  void SendSpawnInformation() override { sent.emplace_back("15"); }
  void SendStopFighting() override { sent.emplace_back("16"); }
  void SendVelocity(stage::Vector2 /*velocity*/) override {}

  // EntityID returns a reference to this field, so a change made by a test shows through it at
  // once.
  std::string id = "S";
  std::vector<std::string> sent;
};

}  // namespace Engine::testing
