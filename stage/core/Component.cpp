/*
 * Takes a component through its life and runs its hooks, logging what they throw. Awaken runs the
 * create hook once and goes on to GoLive, which runs the enable hook and queues the start hook
 * with the engine; GoDormant ends that period, and a later enable comes through Awaken again.
 * Flags such as created_, enabledLive_ and started_ guard the steps against repeated calls. Three
 * optional anchors mark the time in which routines and delayed calls may run, and ending an anchor
 * stops whatever watches it.
 */
#include "stage/core/Component.h"

#include <exception>
#include <string>

#include "stage/base/Log.h"
#include "stage/core/Engine.h"
#include "stage/core/Object.h"
#include "stage/task/RoutineRunner.h"

namespace stage {

namespace {

// A throwing hook is logged and the frame goes on, as with any other component's fault.
template <typename Hook>
void Guarded(const Component& component, const char* hookName, Hook&& hook) {
  try {
    hook();
  } catch (const std::exception& error) {
    Log::Error(std::string("Exception in ") + hookName + " of '" + component.GetObject().Name() + "': " + error.what());
  } catch (...) {
    Log::Error(std::string("Exception in ") + hookName + " of '" + component.GetObject().Name() + "'");
  }
}

// Gives EnabledLife a watch that has already ended, so callers need no special case for a disabled
// component.
Liveness DeadLiveness() {
  LifeAnchor anchor;
  Liveness life = anchor.Watch();
  anchor.Kill();
  return life;
}

}  // namespace

void ReportNotCopyable(const char* typeName) {
  Log::Error(std::string("Component ") + typeName + " has no copy constructor and is left out of the copy");
}

Component::~Component() = default;

Transform& Component::GetTransform() const { return object_->GetTransform(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Outside a live, active object only the flag changes; Awaken reads it when the object becomes
  // active.
  if (object_ == nullptr || !object_->live_ || object_->destroying_ || !object_->ActiveInHierarchy()) return;
  if (enabled) {
    Awaken();
  } else {
    GoDormant();
  }
}

Liveness Component::EnabledLife() const { return enabledAnchor_ ? enabledAnchor_->Watch() : DeadLiveness(); }

bool Component::RefuseWhenInactive(const char* what) const {
  // The anchor exists from just before the create hook of an enabled component, so OnCreate can
  // already start routines although IsActiveAndEnabled is still false.
  if (routinesAnchor_) return false;
  const std::string name = object_ != nullptr ? object_->Name() : std::string();
  Log::Warning(std::string(what) + " refused: the component on '" + name + "' is not active and enabled");
  return true;
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (RefuseWhenInactive("StartRoutine")) return {};
  return RoutineRunner::Main().Start(std::move(routine), routinesAnchor_->Watch());
}

void Component::StopRoutine(RoutineHandle handle) { RoutineRunner::Main().Stop(handle); }

void Component::StopAllRoutines() {
  // Replacing the anchor ends the routines that watch the old one, and the new one lets
  // StartRoutine go on working. Delayed calls watch invokesAnchor_ and are not touched.
  if (routinesAnchor_) routinesAnchor_.emplace();
}

RoutineHandle Component::CallLater(double delaySeconds, std::function<void()> fn) {
  if (RefuseWhenInactive("CallLater")) return {};
  return RoutineRunner::Main().CallLater(invokesAnchor_->Watch(), delaySeconds, std::move(fn));
}

RoutineHandle Component::InvokeRepeating(double firstSeconds, double intervalSeconds, std::function<void()> fn) {
  if (RefuseWhenInactive("InvokeRepeating")) return {};
  return RoutineRunner::Main().InvokeRepeating(invokesAnchor_->Watch(), firstSeconds, intervalSeconds, std::move(fn));
}

void Component::CancelInvokes() {
  if (invokesAnchor_) invokesAnchor_.emplace();
}

void Component::RegisterMessageHandler(const std::string& method, MessageHandler handler) {
  // A second handler for the same method replaces the first.
  messageHandlers_[method] = std::move(handler);
}

const MessageHandler* Component::FindMessageHandler(const std::string& method) const {
  const auto found = messageHandlers_.find(method);
  return found != messageHandlers_.end() ? &found->second : nullptr;
}

void Component::Awaken() {
  // An earlier component's hook may have deactivated or destroyed the object meanwhile.
  if (destroyHookRun_ || object_ == nullptr || object_->destroying_ || !object_->ActiveInHierarchy()) return;
  if (!created_) {
    created_ = true;
    if (enabled_) EmplaceAnchors();
    Guarded(*this, "OnCreate", [this] { OnCreate(); });
  }
  // OnCreate may have disabled the component or deactivated its object, so the conditions are read
  // again; a component that disables itself there gets no enable hook.
  if (enabled_ && !object_->destroying_ && object_->ActiveInHierarchy()) GoLive();
}

void Component::GoLive() {
  if (enabledLive_) return;
  // Set before the hook, so a component that disables itself in OnEnable still gets its OnDisable
  // from GoDormant.
  enabledLive_ = true;
  if (!enabledAnchor_) EmplaceAnchors();
  Guarded(*this, "OnEnable", [this] { OnEnable(); });
  // A component disabled during OnEnable is queued all the same; RunStart then finds enabledLive_
  // false and skips it.
  if (!started_ && !startQueued_ && Engine::Exists()) {
    startQueued_ = true;
    Engine::Current().QueueStart(*this);
  }
}

void Component::GoDormant() {
  if (enabledLive_) {
    enabledLive_ = false;
    Guarded(*this, "OnDisable", [this] { OnDisable(); });
  }
  // Comes after OnDisable, so routines started by that hook end too. It also runs for a component
  // that never went live, which may hold anchors from Awaken.
  ResetAnchors();
}

void Component::RunStart() {
  // Cleared before the checks, so a component disabled ahead of its start is queued again by its
  // next GoLive.
  startQueued_ = false;
  if (started_ || !enabledLive_ || object_->DestroyRequested()) return;
  started_ = true;
  Guarded(*this, "OnStart", [this] { OnStart(); });
}

void Component::RunUpdate(bool late) {
  if (late) {
    Guarded(*this, "OnLateUpdate", [this] { OnLateUpdate(); });
  } else {
    Guarded(*this, "OnUpdate", [this] { OnUpdate(); });
  }
}

void Component::RunDestroyHook() {
  // A component whose create hook never ran gets no destroy hook either.
  if (!created_ || destroyHookRun_) return;
  destroyHookRun_ = true;
  Guarded(*this, "OnDestroy", [this] { OnDestroy(); });
}

void Component::RunApplicationFocus(bool hasFocus) {
  Guarded(*this, "OnApplicationFocus", [this, hasFocus] { OnApplicationFocus(hasFocus); });
}

void Component::RunApplicationPause(bool paused) {
  Guarded(*this, "OnApplicationPause", [this, paused] { OnApplicationPause(paused); });
}

void Component::RunApplicationQuit() {
  Guarded(*this, "OnApplicationQuit", [this] { OnApplicationQuit(); });
}

void Component::EmplaceAnchors() {
  enabledAnchor_.emplace();
  routinesAnchor_.emplace();
  invokesAnchor_.emplace();
}

void Component::ResetAnchors() {
  enabledAnchor_.reset();
  routinesAnchor_.reset();
  invokesAnchor_.reset();
}

void Component::Kill() {
  // Set even if the hook did not run, which makes Awaken return at once from here on.
  destroyHookRun_ = true;
  ResetAnchors();
  life_.Kill();
}

}  // namespace stage
