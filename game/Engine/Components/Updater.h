// The per-entity callback hub that drives all battle logic of an entity: components register
// begin, update, end, pause and resume callbacks when their object is created, and the battle
// world runs them (update once per battle step). Each list runs the last registered first.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>

#include "Engine/Components/EntityComponent.h"

namespace Engine::Components {

class Updater final : public stage::ComponentOf<Updater, EntityComponent> {
 public:
  static constexpr const char* kTypeName = "Updater";

  using Callback = std::function<void()>;
  using UpdateCallback = std::function<void(float deltaSeconds)>;
  using CallbackId = std::uint64_t;

  Updater() = default;
  // A copy starts empty: the callbacks of the original's components belong to those components,
  // and the copy's own components register theirs when the copy is created.
  Updater(const Updater& other) : ComponentOf(other) {}

  Updater& OnBegin(Callback callback);
  Updater& OnEnd(Callback callback);
  Updater& OnPause(Callback callback);
  Updater& OnResume(Callback callback);
  Updater& OnUpdate(UpdateCallback callback);
  // The same as OnUpdate, giving the id that RemoveUpdateCallBack takes.
  CallbackId AddUpdateCallBack(UpdateCallback callback);
  void RemoveUpdateCallBack(CallbackId id);

  // Each runs its list once, from the last entry to the first. An entry added meanwhile waits for
  // the next pass; an entry removed meanwhile is not run, and no entry runs twice in a pass.
  void Begin() { begin_.Run(); }
  void End() { end_.Run(); }
  void Pause() { pause_.Run(); }
  void Resume() { resume_.Run(); }
  void ProcessUpdate(float deltaSeconds) { update_.Run(deltaSeconds); }

 private:
  template <typename... Args>
  class CallbackList {
   public:
    CallbackId Add(std::function<void(Args...)> callback);
    void Remove(CallbackId id);
    void Run(Args... args);

   private:
    struct Entry {
      CallbackId id;
      std::function<void(Args...)> callback;
      bool removed = false;
    };
    // A deque keeps the entry being called in place while callbacks append to the list.
    std::deque<Entry> entries_;
    CallbackId nextId_ = 1;
    int running_ = 0;
  };

  CallbackList<> begin_;
  CallbackList<> end_;
  CallbackList<> pause_;
  CallbackList<> resume_;
  CallbackList<float> update_;
};

}  // namespace Engine::Components
