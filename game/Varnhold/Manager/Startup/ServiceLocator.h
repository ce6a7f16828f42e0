// The game's registry of long-lived services, filed by the registry name that the service's
// tagged base class or interface declares as `static constexpr std::string_view kServiceName`.
// Implementation classes inherit the constant, so resolving by an implementation class finds its
// base's entry; a type without a tag does not compile. Main thread only.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "Varnhold/Manager/Startup/IService.h"
#include "stage/base/Liveness.h"
#include "stage/core/Component.h"
#include "stage/task/Task.h"

namespace Varnhold::Manager {

template <typename T>
concept TaggedService = std::derived_from<T, IService> && requires {
  { T::kServiceName } -> std::convertible_to<std::string_view>;
};

class ServiceLocator final {
 public:
  ServiceLocator() = delete;

  // Identifies the completion actions of one owner (usually the component that adds them).
  using ActionKey = const void*;
  using InitializationSequence = std::function<stage::Task<void>()>;

  // Files the service under T's name; a later registration of that name wins. The registry owns
  // services registered this way until the app ends, replaced ones included, because the services
  // given the replaced one at construction keep using it (the first data store).
  template <TaggedService T>
  static void Register(std::unique_ptr<T> service) {
    if (!service) throw std::invalid_argument("A registered service must not be null: " + std::string(T::kServiceName));
    IService* raw = service.get();
    Store(T::kServiceName, raw, std::unique_ptr<IService>(std::move(service)), {});
  }
  // Files an object owned elsewhere (an engine component); it reads as not registered once
  // `life` has died.
  template <TaggedService T>
  static void Register(T& service, stage::Liveness life) {
    Store(T::kServiceName, &service, nullptr, std::move(life));
  }
  // A scene component reads as not registered once it is destroyed.
  template <TaggedService T>
    requires std::derived_from<T, stage::Component>
  static void Register(T& component) {
    Register<T>(component, component.Life());
  }

  // Throws std::runtime_error "Cannot find the requested service: <name>" when nothing live is
  // filed under T's name or the entry is not a T.
  template <TaggedService T>
  [[nodiscard]] static T& Resolve() {
    if (auto* service = dynamic_cast<T*>(Find(T::kServiceName))) return *service;
    throw std::runtime_error("Cannot find the requested service: " + std::string(T::kServiceName));
  }

  [[nodiscard]] static bool HasService(std::string_view name) { return Find(name) != nullptr; }
  template <TaggedService T>
  [[nodiscard]] static bool HasService() {
    return HasService(T::kServiceName);
  }

  // The start-up sequence, started by the first call; every later call gives the same task.
  // Fails when no sequence has been installed.
  [[nodiscard]] static stage::Task<void> Initialize();
  // Counted steps done over all counted steps; 0 while there are none.
  [[nodiscard]] static float InitializationProgress();

  // Runs once, in the order added, when start-up completes. An action added after that never runs.
  static void AddActionRunOnInitCompleted(ActionKey key, std::function<void()> action);
  // Removes the last action added under the key; nothing when there is none.
  static void RemoveRunOnInitCompleted(ActionKey key);
  static void ForceStop();

  // A text resource parsed as a JSON object and written back compactly. Throws when the resource
  // is missing or is not a JSON object.
  [[nodiscard]] static std::string GetMinifyJsonFromFile(std::string_view path);

  // For the start-up sequence: it is installed before the launcher calls Initialize, sets the step
  // counts, checks the stop flag, registers its services and then completes the initialisation.
  static void SetInitializationSequence(InitializationSequence sequence);
  static void ResetInitializationSteps();
  static void AddInitializationSteps(std::int32_t steps);
  static void CountInitializationStep();
  [[nodiscard]] static bool ForceStopped();
  // Runs the completion actions once each over a snapshot of the list, then empties it. An action
  // that throws is logged and the rest still run. Only the first call acts: there is one completion.
  static void CompleteInitialization();
  [[nodiscard]] static bool InitializationCompleted();

  // Back to the empty registry of app start (tests).
  static void Reset();

 private:
  static void Store(std::string_view name, IService* service, std::unique_ptr<IService> owned, stage::Liveness life);
  // The live entry under the name, or null.
  [[nodiscard]] static IService* Find(std::string_view name);
};

}  // namespace Varnhold::Manager
