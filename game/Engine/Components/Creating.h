// A training object: one per side and unit kind with units waiting. It times the unit in training
// in battle time, drives the kind's create button (the player's side only) and reports each
// finished or cancelled unit. Only the object at the head of its side's buying order runs; the
// level view pauses the others.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "Engine/Components/EntityComponent.h"
#include "Engine/Entities/EntityType.h"
#include "Engine/Entities/FactionType.h"
#include "stage/core/Handle.h"

namespace stage {
class Image;
class Text;
}  // namespace stage
namespace Varnhold::Manager {
class IControlManager;
}

namespace Engine::Components {

class Creating final : public stage::ComponentOf<Creating, EntityComponent> {
 public:
  static constexpr const char* kTypeName = "Creating";
  static constexpr const char* kBuyDone = "class_buy_done";

  // Side, kind, origin text, destroyCreator (that was the last waiting unit), cancel (no unit was
  // finished: make none).
  using DoneHandler =
      std::function<void(Entities::FactionType, Entities::EntityType, const std::string&, bool, bool)>;

  // What the queue drives on the kind's create button.
  struct CreateButtonView {
    // The radial progress ring; its first child carries the count text.
    stage::Image* createProgress = nullptr;
    std::function<void()> hideCancelButton;
  };

  // Spelled so by the callers. `button` is null on the enemy side.
  void Initalize(Entities::FactionType factionType, Entities::EntityType entityType, const CreateButtonView* button,
                 DoneHandler createDoneCallback);
  // Starts paused: the caller resumes the object when its kind is at the head of the order.
  void StartCreate(float seconds, std::int32_t total);
  void Pause() { pause_ = true; }
  void Resume() { pause_ = false; }
  void AddWaitMore(std::int32_t more);
  // Cancels waiting units; false, with nothing reported, when none was waiting, so a stray
  // cancel refunds nothing. When the last one goes the object stops and reports a cancel.
  bool RemoveWait(std::int32_t less);
  void StopCreate();

  bool IsAlly = false;
  // The share cut from the training time (0.25 = a quarter shorter); absent means no cut.
  std::optional<float> Reduce;

  [[nodiscard]] float BaseSeconds() const { return baseSeconds_; }
  [[nodiscard]] std::int32_t Total() const { return total_; }
  [[nodiscard]] bool IsCreating() const { return isCreating_; }
  [[nodiscard]] float FinalSeconds() const;

 protected:
  void OnCreate() override;

 private:
  [[nodiscard]] Varnhold::Manager::IControlManager* ControlManager() const;
  void ProcessUpdate(float deltaSeconds);
  void UpdateTotalText();
  void SetFill(float amount);

  bool isCreating_ = false;
  float timeProgress_ = 0.0F;
  bool pause_ = false;
  float baseSeconds_ = 0.0F;
  std::int32_t total_ = 0;
  DoneHandler createDoneCallback_;
  Entities::FactionType factionType_ = Entities::FactionType::Unknown;
  Entities::EntityType entityType_ = Entities::EntityType::Unknown;
  std::function<void()> hideCancelButton_;
  stage::Handle<stage::Text> totalText_;
  stage::Handle<stage::Image> progressRadial_;
  bool initialized_ = false;
};

}  // namespace Engine::Components
