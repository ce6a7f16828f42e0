/*
 * Shows a translated message box by way of DialogNotEnough, and plays sounds through whichever
 * audio manager the service locator holds at the time of the call. Neither function keeps state
 * between calls.
 */
#include "Varnhold/Dialog/Battle/BattleMessage.h"

#include <utility>

#include "Varnhold/Dialog/DialogNotEnough.h"
#include "Varnhold/Manager/Audio/AudioManager.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "stage/locale/Localization.h"

namespace Varnhold::Dialog {

void ShowBattleMessage(stage::Canvas* canvas, const std::string& textId, std::function<void()> didHide) {
  DialogNotEnough* message = canvas != nullptr ? DialogNotEnough::Create() : nullptr;
  // Covers both a null canvas and a failed Create. `didHide` may therefore run before this
  // function returns, so a caller must set its own locks before calling, not after.
  if (message == nullptr) {
    if (didHide) didHide();
    return;
  }
  message->SetDescription(stage::Localization::Main().Translate(textId));
  message->OnDidHide([didHide = std::move(didHide)] {
    if (didHide) didHide();
  });
  message->Show(*canvas);
}

void PlayBattleSound(Manager::Audio audio) {
  if (Manager::ServiceLocator::HasService<Manager::AudioManager>()) {
    Manager::ServiceLocator::Resolve<Manager::AudioManager>().PlaySound(audio, nullptr);
  }
}

}  // namespace Varnhold::Dialog
