// Asks the player to rate the game with one to five stars: five stars lead to the store page,
// fewer to a feedback form sent as a mail link. The rating flag is set by the rate button only.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "Varnhold/Dialog/Common/Dialog.h"
#include "stage/core/Handle.h"
#include "stage/core/Object.h"
#include "stage/ui/Button.h"
#include "stage/ui/Image.h"
#include "stage/ui/InputField.h"
#include "stage/ui/Text.h"

namespace Varnhold::Dialog {

class DialogRate final : public stage::ComponentOf<DialogRate, Dialog<DialogRate>> {
 public:
  static constexpr std::size_t kStarCount = 5;
  static constexpr std::string_view kStoreUrl = "https://play.google.com/store/apps/details?id=com.varnhold.lanebattle";
  static constexpr std::string_view kFeedbackAddress = "support@varnhold.games";
  static constexpr std::string_view kFeedbackSubject = "Varnhold User Message";

  // Set in the template. The star buttons are the buttons under startButtons, first star first;
  // they, the rate, send and close buttons are wired when the dialog is made.
  stage::Handle<stage::Text> title;
  stage::Handle<stage::InputField> input;
  stage::Handle<stage::Object> startButtons;
  std::array<stage::Handle<stage::Image>, kStarCount> activeStars;
  stage::Handle<stage::Button> rateButton;
  stage::Handle<stage::Button> sendButton;
  stage::Handle<stage::Button> buttonClose;

  [[nodiscard]] std::string Category() const override { return "display_rate"; }
  [[nodiscard]] int Rate() const { return rate; }

  void Init();
  void UpdateRating(int n);
  void OnStartClicked(int n);
  void OnRateButtonClicked();
  void SwitchToMessage();
  void OnSendButtonClicked();

  // Percent-encodes UTF-8 text for a mail link: every byte but A-Z a-z 0-9 - _ . ~ becomes %XX,
  // so a blank reads "%20" and a typed "+" "%2B".
  [[nodiscard]] static std::string MyEscapeURL(const std::string& text);

 protected:
  [[nodiscard]] std::string Screen() const override { return "display_rate"; }
  void OnCreate() override;
  void OnStart() override;

 private:
  static void GoToPlayStore();
  static void DoSendMessage(const std::string& body);
  static void PlayTap();
  // Leaves for the store or the mail form once: a second tap while the dialog fades out would
  // open the link twice.
  void Leave(std::function<void()> afterHide);

  int rate = 0;
  bool leaving_ = false;
};

}  // namespace Varnhold::Dialog
