/*
 * Plays a script of button waits over the game and removes the overlay when the script ends. Play
 * wraps the script in Run; each wait inside it copies a button, freezes the game through shade_,
 * suspends until the copy is tapped and then fades back. As the freeze reaches beyond the overlay,
 * OnDestroy releases it in case the overlay goes away in the middle of a wait.
 */
#include "Varnhold/UI/Tutorial/Tutorial.h"

#include <memory>
#include <utility>

#include "stage/base/Format.h"
#include "stage/base/Log.h"
#include "stage/core/Templates.h"
#include "stage/core/Transform.h"

namespace Varnhold::UI {

Tutorial* Tutorial::Create(stage::Object* parent) {
  const stage::Handle<stage::Object> object = stage::Templates::Instantiate(kTemplatePath, parent);
  Tutorial* tutorial = object ? object->GetComponent<Tutorial>() : nullptr;
  if (tutorial != nullptr && tutorial->m_Background) tutorial->m_Background->SetAlpha(0.0F);
  return tutorial;
}

void Tutorial::Play(stage::Routine script) { StartRoutine(Run(std::move(script))); }

// The script is taken by value so that it lives in this coroutine's frame while it is awaited.
// Destroy comes last because nothing may use the overlay after it.
stage::Routine Tutorial::Run(stage::Routine script) {
  co_await std::move(script);
  stage::Log::Info(GetObject().Name());
  GetObject().Destroy();
}

// Not a coroutine itself: the name is looked up at the call, and a null result is left to the
// overload below.
stage::Routine Tutorial::WaitButtonClicked(std::string name) {
  return WaitButtonClicked(TutorialButton::Find(TutorialButtons, name));
}

stage::Routine Tutorial::WaitButtonClicked(TutorialButton* button) {
  if (button == nullptr || !m_Background) co_return;
  const stage::Transform& original = button->GetObject().GetTransform();
  stage::Log::Info(stage::Format("Tutorial button at {0}, {1}", original.Position().x, original.Position().y));
  stage::Object& copy = stage::Object::Instantiate(button->GetObject(), &GetObject());
  copy.GetTransform().SetPosition(original.Position());
  shade_.Freeze();
  copy.GetTransform().SetParent(&m_Background->GetObject().GetTransform(), true);
  copy.SetActive(true);
  if (m_Hand) {
    m_Hand->GetTransform().SetPosition(copy.GetTransform().Position());
    m_Hand->GetTransform().SetAsLastSibling();
  }
  shade_.Fade(*m_Background, 1.0F, nullptr);

  // Shared with the click handler, so the flag stays valid even if the handler runs after this
  // frame has been destroyed.
  auto done = std::make_shared<bool>(false);
  stage::Handle<stage::Object> lifted = &copy;
  auto* tap = copy.GetComponent<TutorialButton>();
  stage::Event<>* click = tap != nullptr ? tap->onClick() : nullptr;
  if (click == nullptr) {
    // A copy that cannot be tapped would freeze the game for good.
    copy.Destroy();
    *done = true;
  } else {
    click->Bind([done, lifted] {
      *done = true;
      if (lifted) lifted->Destroy();
    });
  }
  // The shared flag lives in this frame; the predicate only reads it.
  const bool* tapped = done.get();
  co_await stage::WaitUntil{[tapped] { return *tapped; }};

  shade_.Fade(*m_Background, 0.0F, [this] { shade_.Unfreeze(); });
  // Game time stands still until the end of the fade unfreezes it, so these 2 s start to count
  // only then: the script goes on about one fade plus 2 s after the tap.
  co_await stage::WaitSeconds{kAfterTapSeconds};
}

void Tutorial::OnDestroy() { shade_.Release(); }

}  // namespace Varnhold::UI
