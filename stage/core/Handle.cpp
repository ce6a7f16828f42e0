/*
 * Keeps the nested clone sessions of a thread: handles with a target enrol in the active one as
 * they are copied, and Finish looks up their keys among the originals given to Map and re-points
 * the matches.
 */
#include "stage/core/Handle.h"

namespace stage::detail {

namespace {
thread_local CloneSession* activeSession = nullptr;
}  // namespace

CloneSession::CloneSession() : previous_(activeSession) { activeSession = this; }

CloneSession::~CloneSession() {
  for (auto& [handle, retarget] : tracked_) handle->tracked_ = nullptr;
  activeSession = previous_;
}

CloneSession* CloneSession::Active() { return activeSession; }

void CloneSession::Map(const void* originalKey, const void* copyKey, Liveness copyLife) {
  copies_[originalKey] = Copy{copyKey, std::move(copyLife)};
}

void CloneSession::Track(HandleBase& handle, HandleRetarget retarget) {
  // A handle belongs to one session at a time, because its destructor untracks it from a single
  // one.
  if (handle.tracked_ != nullptr && handle.tracked_ != this) handle.tracked_->Untrack(handle);
  tracked_[&handle] = retarget;
  handle.tracked_ = this;
}

void CloneSession::Untrack(HandleBase& handle) {
  tracked_.erase(&handle);
  handle.tracked_ = nullptr;
}

void CloneSession::Finish() {
  const auto tracked = std::move(tracked_);
  tracked_.clear();
  for (const auto& [handle, retarget] : tracked) {
    // Cleared even when no copy matches, since the handle may outlive this session.
    handle->tracked_ = nullptr;
    const auto copy = copies_.find(handle->key_);
    if (copy != copies_.end()) retarget(*handle, copy->second.key, copy->second.life);
  }
}

void HandleBase::TrackInClone(HandleRetarget retarget) {
  if (key_ == nullptr) return;
  if (CloneSession* session = CloneSession::Active()) session->Track(*this, retarget);
}

}  // namespace stage::detail
