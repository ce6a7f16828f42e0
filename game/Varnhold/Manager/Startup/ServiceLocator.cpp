/*
 * Keeps one process-wide registry of services by name and runs start-up once. The first Initialize
 * call starts the installed sequence, and later calls share its task. Progress is counted through
 * the step methods, and CompleteInitialization ends start-up by running the queued actions. The
 * order matters: the sequence must be installed before Initialize, and actions must be added
 * before completion.
 */
#include "Varnhold/Manager/Startup/ServiceLocator.h"

#include <exception>
#include <map>
#include <utility>
#include <vector>

#include "stage/base/Json.h"
#include "stage/base/Log.h"
#include "stage/res/Resources.h"

namespace Varnhold::Manager {

namespace {

struct Entry {
  IService* service = nullptr;
  // Set for entries owned elsewhere; an unbound liveness (owned entries) is always alive.
  stage::Liveness life;
};

struct CompletionAction {
  ServiceLocator::ActionKey key;
  std::function<void()> action;
};

struct RegistryState {
  std::int32_t totalInitializationSteps = 0;
  std::int32_t currentInitializationStep = 0;
  stage::Task<void> initializationTask;
  std::vector<CompletionAction> onInitCompleted;
  bool forceStop = false;
  bool completed = false;
  std::map<std::string, Entry, std::less<>> container;
  // Keeps the registry's own services alive; the container has only plain pointers to them.
  std::vector<std::unique_ptr<IService>> owned;
  ServiceLocator::InitializationSequence sequence;
};

RegistryState& State() {
  static RegistryState state;
  return state;
}

}  // namespace

void ServiceLocator::Store(std::string_view name, IService* service, std::unique_ptr<IService> owned,
                           stage::Liveness life) {
  RegistryState& state = State();
  // A service replaced under the same name stays in this list until Reset, so references to it
  // remain valid.
  if (owned) state.owned.push_back(std::move(owned));
  state.container.insert_or_assign(std::string(name), Entry{service, std::move(life)});
}

IService* ServiceLocator::Find(std::string_view name) {
  const auto& container = State().container;
  const auto found = container.find(name);
  // A destroyed service owned elsewhere reads as not found, although its entry is still in the
  // container.
  if (found == container.end() || !found->second.life.Alive()) return nullptr;
  return found->second.service;
}

stage::Task<void> ServiceLocator::Initialize() {
  RegistryState& state = State();
  if (!state.initializationTask.Valid()) {
    // This failure is not stored, so a call made after a sequence has been installed can still
    // start it.
    if (!state.sequence) {
      return stage::Task<void>::FromException(
          std::make_exception_ptr(std::logic_error("No start-up sequence is installed in the service registry")));
    }
    try {
      state.initializationTask = state.sequence();
    } catch (...) {
      // A throw from the sequence is kept as the task, so later calls give the same failure
      // instead of running the sequence again.
      state.initializationTask = stage::Task<void>::FromException(std::current_exception());
    }
  }
  return state.initializationTask;
}

float ServiceLocator::InitializationProgress() {
  const RegistryState& state = State();
  // Avoids dividing by zero before any steps are announced. After that, 3 of 8 steps give 0.375;
  // steps added midway lower the value, as 4 of 8 is 0.5 but 4 of 10 is 0.4.
  if (state.totalInitializationSteps == 0) return 0.0f;
  return static_cast<float>(state.currentInitializationStep) / static_cast<float>(state.totalInitializationSteps);
}

void ServiceLocator::AddActionRunOnInitCompleted(ActionKey key, std::function<void()> action) {
  RegistryState& state = State();
  if (state.completed) stage::Log::Warning("An action added after start-up has completed will never run");
  state.onInitCompleted.push_back(CompletionAction{key, std::move(action)});
}

void ServiceLocator::RemoveRunOnInitCompleted(ActionKey key) {
  auto& actions = State().onInitCompleted;
  // Searches from the end, so one call removes just the newest action with the key: with keys A,
  // B, A, removing A takes the last and leaves the first.
  for (auto it = actions.rbegin(); it != actions.rend(); ++it) {
    if (it->key == key) {
      // A reverse iterator's base() points one past its element, so stepping on once first gives
      // the forward iterator to the match itself.
      actions.erase(std::next(it).base());
      return;
    }
  }
}

// Raises a flag and no more; start-up code notices it by asking ForceStopped().
void ServiceLocator::ForceStop() { State().forceStop = true; }

std::string ServiceLocator::GetMinifyJsonFromFile(std::string_view path) {
  const auto text = stage::Resources::LoadText(path);
  if (!text) throw std::runtime_error(text.Error());
  // Parsing and dumping again removes the layout whitespace, and malformed text fails here with
  // the resource's path in the message.
  const auto json = stage::ParseJson(text.Value());
  if (!json) throw std::runtime_error("The resource " + std::string(path) + " is not JSON: " + json.Error());
  if (!json.Value().is_object()) throw std::runtime_error("The resource " + std::string(path) + " is not a JSON object");
  return stage::DumpCompact(json.Value());
}

void ServiceLocator::SetInitializationSequence(InitializationSequence sequence) {
  State().sequence = std::move(sequence);
}

void ServiceLocator::ResetInitializationSteps() {
  RegistryState& state = State();
  state.totalInitializationSteps = 0;
  state.currentInitializationStep = 0;
}

void ServiceLocator::AddInitializationSteps(std::int32_t steps) { State().totalInitializationSteps += steps; }

void ServiceLocator::CountInitializationStep() { ++State().currentInitializationStep; }

bool ServiceLocator::ForceStopped() { return State().forceStop; }

void ServiceLocator::CompleteInitialization() {
  RegistryState& state = State();
  if (state.completed) return;
  // Set before the actions run, so they see start-up as completed, a nested call returns at once,
  // and an action they add gets the warning and never runs.
  state.completed = true;
  // Actions may add or remove actions while they run; the snapshot is what runs.
  const std::vector<CompletionAction> snapshot = std::exchange(state.onInitCompleted, {});
  for (const CompletionAction& entry : snapshot) {
    // Each action is guarded separately, so one that throws does not stop those queued behind it.
    try {
      entry.action();
    } catch (const std::exception& error) {
      stage::Log::Error(std::string("A start-up completion action failed: ") + error.what());
    } catch (...) {
      stage::Log::Error("A start-up completion action failed");
    }
  }
}

bool ServiceLocator::InitializationCompleted() { return State().completed; }

// Destroys the owned services and drops the sequence, the queued actions and the flags. References
// to owned services dangle afterwards, and a sequence must be installed again before Initialize
// can succeed.
void ServiceLocator::Reset() { State() = RegistryState{}; }

}  // namespace Varnhold::Manager
