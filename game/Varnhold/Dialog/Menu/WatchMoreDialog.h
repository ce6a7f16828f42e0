// The prompt that offers one more free-currency video after a rewarded one. It grants nothing:
// accepting runs the opener's actions once the prompt has hidden. One choice per prompt, and a
// close by any way (the close button or a tap outside) counts as the choice, so the accept button
// cannot fire from a prompt that is already fading out.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "Varnhold/Dialog/Common/Dialog.h"
#include "stage/base/Event.h"
#include "stage/core/Handle.h"
#include "stage/ui/Button.h"
#include "stage/ui/Text.h"

namespace Varnhold::Dialog {

// The watch-more behaviour shared by the gem and the coin prompt.
class WatchMoreBehaviour {
 public:
  // The opener's continuation; several actions may be connected.
  stage::Event<> OnMoreWatchOK;

  [[nodiscard]] bool IsClicked() const { return isClicked; }

 protected:
  // Marks the choice; false when one was made already.
  bool Choose() {
    if (isClicked) return false;
    isClicked = true;
    return true;
  }

 private:
  bool isClicked = false;
};

template <typename T>
class WatchMoreDialog : public Dialog<T>, public WatchMoreBehaviour {
 public:
  // Set in the template; the buttons are wired when the prompt is made.
  stage::Handle<stage::Text> description;
  stage::Handle<stage::Text> amountText;
  stage::Handle<stage::Button> buttonOK;
  stage::Handle<stage::Button> buttonClose;

  void OnOkButtonClicked() {
    if (!Choose()) return;
    this->OnDidHide([this] { OnMoreWatchOK.Raise(); });
    this->Hide();
  }
  void OnCloseButtonCliced();
  void OnClickOutSide() override {
    if (Choose()) Dialog<T>::OnClickOutSide();
  }

 protected:
  WatchMoreDialog() = default;
  WatchMoreDialog(const WatchMoreDialog&) = default;

  void OnCreate() override {
    Dialog<T>::OnCreate();
    if (buttonOK) {
      // Not before the show fade has ended: a tap during it would take a half-seen offer.
      buttonOK->SetInteractable(false);
      buttonOK->onClick.Connect([this] { OnOkButtonClicked(); }, this->Life());
      this->OnDidShow([this] {
        if (buttonOK) buttonOK->SetInteractable(true);
      });
    }
    if (buttonClose) buttonClose->onClick.Connect([this] { OnCloseButtonCliced(); }, this->Life());
  }
  void SetTexts(const std::string& descriptionKey, std::int32_t amount);
};

// Sends the close click of the prompt's screen.
void TrackWatchMoreClose(const std::string& screen);

template <typename T>
void WatchMoreDialog<T>::OnCloseButtonCliced() {
  if (!Choose()) return;
  TrackWatchMoreClose(this->Screen());
  this->Hide();
}

// "+{0}" of the amount, and the translated description.
void FillWatchMoreTexts(const stage::Handle<stage::Text>& description, const stage::Handle<stage::Text>& amountText,
                        const std::string& descriptionKey, std::int32_t amount);

template <typename T>
void WatchMoreDialog<T>::SetTexts(const std::string& descriptionKey, std::int32_t amount) {
  FillWatchMoreTexts(description, amountText, descriptionKey, amount);
}

}  // namespace Varnhold::Dialog
