/*
 * Backs the static accessors with one shared ApplicationState and forwards focus, pause and quit
 * to the components. Quit only raises a flag that the realtime loop polls; telling the components
 * is the separate step DispatchQuit. A dispatch walks a list gathered beforehand and checks each
 * component again just before its hook, because an earlier hook may have disabled it.
 */
#include "stage/core/Application.h"

#include <vector>

#include "stage/base/Log.h"
#include "stage/core/Component.h"
#include "stage/core/Engine.h"
#include "stage/core/Object.h"

namespace stage {

namespace {

struct ApplicationState {
  int targetFrameRate = -1;
  std::string versionName;
  int versionCode = 0;
  bool quitRequested = false;
  bool screenNeverSleeps = false;
  bool hasFocus = true;
  bool paused = false;
  Application::UrlOpener urlOpener;
};

// Built on first use, so other static initializers can call the setters in whatever order they
// run.
ApplicationState& State() {
  static ApplicationState state;
  return state;
}

// The components to tell, gathered first: a hook may change the hierarchy.
std::vector<Component*> ActiveComponents() {
  std::vector<Component*> components;
  // Without an engine the list is empty, so a focus or pause dispatch then only records its state.
  if (!Engine::Exists()) return components;
  for (Object* object : SceneManager::Main().AllObjects(false)) {
    for (std::size_t i = 0; i < object->ComponentCount(); ++i) {
      Component& component = object->ComponentAt(i);
      // A component enabled by a hook during the dispatch is not in the list and misses that
      // notice.
      if (component.IsActiveAndEnabled()) components.push_back(&component);
    }
  }
  return components;
}

}  // namespace

int Application::TargetFrameRate() {
  const int rate = State().targetFrameRate;
  // The initial -1 gives 60 here, so the result is always positive and the realtime loop can
  // divide by it.
  return rate > 0 ? rate : kDefaultFrameRate;
}
void Application::SetTargetFrameRate(int framesPerSecond) { State().targetFrameRate = framesPerSecond; }
std::string Application::VersionName() { return State().versionName; }
void Application::SetVersionName(std::string name) { State().versionName = std::move(name); }
int Application::VersionCode() { return State().versionCode; }
void Application::SetVersionCode(int code) { State().versionCode = code; }
void Application::Quit() { State().quitRequested = true; }
bool Application::QuitRequested() { return State().quitRequested; }
bool Application::ScreenNeverSleeps() { return State().screenNeverSleeps; }
void Application::SetScreenNeverSleeps(bool neverSleeps) { State().screenNeverSleeps = neverSleeps; }
void Application::SetUrlOpener(UrlOpener opener) { State().urlOpener = std::move(opener); }

void Application::OpenUrl(const std::string& url) {
  if (State().urlOpener) {
    State().urlOpener(url);
  } else {
    Log::Info("OpenUrl without a presentation layer: " + url);
  }
}

bool Application::HasFocus() { return State().hasFocus; }
bool Application::IsPaused() { return State().paused; }

void Application::DispatchFocus(bool hasFocus) {
  // Stored before the hooks run, so a hook that asks HasFocus gets the new value.
  State().hasFocus = hasFocus;
  for (Component* component : ActiveComponents()) {
    if (component->IsActiveAndEnabled()) component->RunApplicationFocus(hasFocus);
  }
}

void Application::DispatchPause(bool paused) {
  State().paused = paused;
  for (Component* component : ActiveComponents()) {
    if (component->IsActiveAndEnabled()) component->RunApplicationPause(paused);
  }
}

void Application::DispatchQuit() {
  for (Component* component : ActiveComponents()) {
    if (component->IsActiveAndEnabled()) component->RunApplicationQuit();
  }
}

// Also drops the URL opener and a pending quit request, since the whole state is replaced.
void Application::Reset() { State() = ApplicationState{}; }

}  // namespace stage
