/*
 * Keeps lists of callbacks for the begin, end, pause, resume and update moments, and lets
 * callbacks be removed even while their list is being run.
 */
#include "Engine/Components/Updater.h"

#include <algorithm>
#include <utility>

namespace Engine::Components {

template <typename... Args>
Updater::CallbackId Updater::CallbackList<Args...>::Add(std::function<void(Args...)> callback) {
  // Ids count upwards and do not depend on positions, so they still fit after other entries are
  // erased.
  const CallbackId id = nextId_++;
  entries_.push_back({id, std::move(callback)});
  return id;
}

template <typename... Args>
void Updater::CallbackList<Args...>::Remove(CallbackId id) {
  const auto it = std::find_if(entries_.begin(), entries_.end(),
                               [id](const Entry& entry) { return entry.id == id && !entry.removed; });
  if (it == entries_.end()) return;
  // While a pass runs, positions must stay put: the entry is only marked, and goes afterwards.
  if (running_ > 0) {
    it->removed = true;
  } else {
    entries_.erase(it);
  }
}

template <typename... Args>
void Updater::CallbackList<Args...>::Run(Args... args) {
  const std::size_t count = entries_.size();
  if (count == 0) return;
  ++running_;
  // Runs from the newest to the oldest. With A, B and C added in that order, C runs first; if it
  // removes A, A is only marked, is skipped when its turn comes and is erased after the pass.
  for (std::size_t i = count; i-- > 0;) {
    if (!entries_[i].removed) entries_[i].callback(args...);
  }
  // A callback may start the same list again, so only the outermost pass erases.
  if (--running_ == 0) std::erase_if(entries_, [](const Entry& entry) { return entry.removed; });
}

// The template bodies live in this source file, so both argument lists in use are instantiated
// here for the linker.
template class Updater::CallbackList<>;
template class Updater::CallbackList<float>;

Updater& Updater::OnBegin(Callback callback) {
  begin_.Add(std::move(callback));
  return *this;
}

Updater& Updater::OnEnd(Callback callback) {
  end_.Add(std::move(callback));
  return *this;
}

Updater& Updater::OnPause(Callback callback) {
  pause_.Add(std::move(callback));
  return *this;
}

Updater& Updater::OnResume(Callback callback) {
  resume_.Add(std::move(callback));
  return *this;
}

// The id is dropped in favour of chaining; a callback that must be removable goes through
// AddUpdateCallBack.
Updater& Updater::OnUpdate(UpdateCallback callback) {
  update_.Add(std::move(callback));
  return *this;
}

Updater::CallbackId Updater::AddUpdateCallBack(UpdateCallback callback) { return update_.Add(std::move(callback)); }

void Updater::RemoveUpdateCallBack(CallbackId id) { update_.Remove(id); }

}  // namespace Engine::Components
