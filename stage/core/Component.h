// The base of every engine component: hooks the engine calls, in component order, over the life
// of its object, and routines and delayed calls that stop when the component is disabled or
// destroyed. Concrete components derive through ComponentOf, which gives them their copy.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "stage/base/Liveness.h"
#include "stage/task/Routine.h"

namespace stage {

class Object;
class Transform;

using MessageHandler = std::function<void(const std::string& argument)>;

class Component {
 public:
  virtual ~Component();
  Component& operator=(const Component&) = delete;

  [[nodiscard]] Object& GetObject() const { return *object_; }
  [[nodiscard]] Transform& GetTransform() const;

  [[nodiscard]] bool Enabled() const { return enabled_; }
  // Enable and disable hooks run only while the object is active in the hierarchy.
  void SetEnabled(bool enabled);
  // Enabled, its object active in the hierarchy, and its enable hook has run.
  [[nodiscard]] bool IsActiveAndEnabled() const { return enabledLive_; }

  // Dies when the component is destroyed (its memory goes right after).
  [[nodiscard]] Liveness Life() const { return life_.Watch(); }
  // Dies each time the component is disabled; a new one is born at every enable.
  [[nodiscard]] Liveness EnabledLife() const;

  // Routines and delayed calls run while the component stays enabled; a call while it is not
  // active and enabled is refused with a warning and an empty handle.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();
  RoutineHandle CallLater(double delaySeconds, std::function<void()> fn);
  RoutineHandle InvokeRepeating(double firstSeconds, double intervalSeconds, std::function<void()> fn);
  void CancelInvokes();

  // Named handlers for Messages::Send; registered at run time, so copies start without them.
  void RegisterMessageHandler(const std::string& method, MessageHandler handler);
  [[nodiscard]] const MessageHandler* FindMessageHandler(const std::string& method) const;

  // The copy of this component for a copied object; null when the class cannot be copied.
  [[nodiscard]] virtual std::unique_ptr<Component> CloneComponent() const = 0;

 protected:
  Component() = default;
  // A copy keeps its fields and its enabled flag; it has no object, hooks or routines yet.
  Component(const Component& other) : enabled_(other.enabled_) {}

  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // The object went back to its pool (Object::EndUse): reset what a next use must not inherit.
  virtual void OnEndUse() {}
  virtual void OnApplicationFocus(bool /*hasFocus*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class Object;
  friend class Engine;
  friend class Application;

  // The update hooks a class may override (in any section). Most components have neither, and
  // the engine would call them twice a frame: reaching a default tells it the class has none, and
  // it stops calling. They are private so that no override can call them and be taken for none.
  virtual void OnUpdate() { updateHook_ = false; }
  virtual void OnLateUpdate() { lateUpdateHook_ = false; }
  // False once the default of that hook was reached, so calling it does nothing.
  [[nodiscard]] bool MayHaveHook(bool late) const { return late ? lateUpdateHook_ : updateHook_; }

  [[nodiscard]] bool RefuseWhenInactive(const char* what) const;
  // Lifecycle steps, each idempotent, driven by the object and the engine.
  void Awaken();
  void GoLive();
  void GoDormant();
  void RunStart();
  void RunUpdate(bool late);
  void RunDestroyHook();
  void RunApplicationFocus(bool hasFocus);
  void RunApplicationPause(bool paused);
  void RunApplicationQuit();
  void EmplaceAnchors();
  void ResetAnchors();
  void Kill();

  Object* object_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool enabledLive_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool destroyHookRun_ = false;
  bool updateHook_ = true;
  bool lateUpdateHook_ = true;
  LifeAnchor life_;
  std::optional<LifeAnchor> enabledAnchor_;
  std::optional<LifeAnchor> routinesAnchor_;
  std::optional<LifeAnchor> invokesAnchor_;
  std::map<std::string, MessageHandler, std::less<>> messageHandlers_;
};

// Logs that a component class without a copy constructor was left out of a copied object.
void ReportNotCopyable(const char* typeName);

// The copying base: `class Health final : public ComponentOf<Health> {...}`, or with an
// intermediate base, `class Pause final : public ComponentOf<Pause, Dialog<Pause>>`. The copy is
// the class's own copy constructor, so fields, std::function members and events come along.
template <typename Derived, typename Base = Component>
class ComponentOf : public Base {
  static_assert(std::is_base_of_v<Component, Base>, "ComponentOf needs a Component base");

 public:
  using CopiedType = Derived;

  [[nodiscard]] std::unique_ptr<Component> CloneComponent() const override {
    if constexpr (std::is_copy_constructible_v<Derived>) {
      return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    } else {
      ReportNotCopyable(typeid(Derived).name());
      return nullptr;
    }
  }

 protected:
  using Base::Base;
  ComponentOf() = default;
  ComponentOf(const ComponentOf&) = default;
};

}  // namespace stage
