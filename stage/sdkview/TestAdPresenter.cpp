/*
 * Tracks presented ads in views_, oldest first, through handles, because the views belong to their
 * canvases and can die on their own. A screen pass after the UI tells live views that they have
 * been drawn.
 */
#include "stage/sdkview/TestAdPresenter.h"

#include <algorithm>

#include "stage/render/RenderSystem.h"
#include "stage/ui/UiSystem.h"

namespace stage::sdkview {

// Right after the UI pass: a view is "displayed" once the frame holding it has been drawn.
TestAdPresenter::TestAdPresenter(RenderSystem& renderSystem)
    : drawn_(renderSystem.AddScreenPass(UiSystem::kScreenPassOrder + 1, [this](Renderer&) {
        Prune();
        // Works on a copy, because OnDrawn can run a callback that presents another ad and changes
        // views_.
        for (const Handle<TestAdView>& view : std::vector(views_)) {
          if (TestAdView* live = view.Get()) live->OnDrawn();
        }
      })) {}

TestAdPresenter::~TestAdPresenter() {
  // Stops the draw callback before the ads close, since it captures this object.
  drawn_.Disconnect();
  for (const Handle<TestAdView>& view : std::vector(views_)) {
    if (TestAdView* live = view.Get()) live->Close();
  }
}

void TestAdPresenter::Present(sdk::AdPresentation presentation) {
  Prune();
  views_.emplace_back(&TestAdView::Create(std::move(presentation)));
}

TestAdView* TestAdPresenter::Topmost() const {
  for (auto it = views_.rbegin(); it != views_.rend(); ++it) {
    TestAdView* view = it->Get();
    // A closed ad can stay alive until the end of the frame; skipping it lets the next ad below be
    // found.
    if (view != nullptr && !view->GetObject().DestroyRequested()) return view;
  }
  return nullptr;
}

void TestAdPresenter::Prune() {
  std::erase_if(views_, [](const Handle<TestAdView>& view) { return !view.Alive(); });
}

}  // namespace stage::sdkview
