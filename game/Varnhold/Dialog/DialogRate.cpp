/*
 * Runs a rating dialog in two steps: the player picks stars, then the rate button either leaves
 * for the store at five stars or turns the same panel into a suggestion form, whose send button
 * opens a mail link. The chosen count in `rate` drives the lit stars and whether the rate button
 * can be tapped. Both exits go through Leave, which sets leaving_ so that rate and send taps no
 * longer count.
 */
#include "Varnhold/Dialog/DialogRate.h"

#include <algorithm>
#include <utility>

#include "Varnhold/Analytics/AnalyticsController.h"
#include "Varnhold/Manager/Audio/Audio.h"
#include "Varnhold/Manager/Audio/AudioManager.h"
#include "Varnhold/Manager/PlayerRecord/Module.h"
#include "Varnhold/Manager/PlayerRecord/ModuleTracking.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "Varnhold/Manager/PlayerData/StoreManager.h"
#include "stage/base/Log.h"
#include "stage/base/Url.h"
#include "stage/core/Application.h"
#include "stage/locale/Localization.h"

namespace Varnhold::Dialog {

using Manager::ServiceLocator;

namespace {

void SetActive(const stage::Handle<stage::Object>& object, bool active) {
  if (object) object->SetActive(active);
}

template <typename T>
void SetActive(const stage::Handle<T>& component, bool active) {
  if (component) component->GetObject().SetActive(active);
}

void SetTitle(const stage::Handle<stage::Text>& title, const char* key) {
  if (title) title->SetText(stage::Localization::Main().Translate(key));
}

}  // namespace

void DialogRate::OnCreate() {
  Dialog::OnCreate();
  if (startButtons) {
    int star = 0;
    for (stage::Button* button : startButtons->GetComponentsInChildren<stage::Button>(true)) {
      // Each handler needs its own copy of the number: the third button found reports 3, whatever
      // `star` has reached by the time of the tap.
      const int n = ++star;
      button->onClick.Connect([this, n] { OnStartClicked(n); }, Life());
    }
  }
  if (rateButton) rateButton->onClick.Connect([this] { OnRateButtonClicked(); }, Life());
  if (sendButton) sendButton->onClick.Connect([this] { OnSendButtonClicked(); }, Life());
  if (buttonClose) buttonClose->onClick.Connect([this] { OnButtonCloseClicked(); }, Life());
}

void DialogRate::OnStart() {
  Init();
  Manager::Module::Tracking().TrackConversion("conversion_display_rate");
}

// Puts the panel in its first step; UpdateRating(0) darkens all stars and blocks the rate button
// until one is picked.
void DialogRate::Init() {
  SetActive(startButtons, true);
  SetActive(rateButton, true);
  SetTitle(title, "like_this_game");
  SetActive(input, false);
  SetActive(sendButton, false);
  UpdateRating(0);
}

void DialogRate::UpdateRating(int n) {
  rate = std::clamp(n, 0, static_cast<int>(kStarCount));
  // Star indexes start at 0, so a rating of 3 lights 0, 1 and 2. Out-of-range input was clamped
  // above: 7 counts as 5 and -1 as 0.
  for (std::size_t star = 0; star < kStarCount; ++star) SetActive(activeStars[star], static_cast<int>(star) < rate);
  if (rateButton) rateButton->SetInteractable(rate != 0);
}

void DialogRate::OnStartClicked(int n) {
  PlayTap();
  UpdateRating(n);
}

void DialogRate::OnRateButtonClicked() {
  if (leaving_) return;
  if (ServiceLocator::HasService<Manager::StoreManager>()) {
    // Set before the star count is looked at, so a three-star answer sets the flag just as five
    // stars do.
    ServiceLocator::Resolve<Manager::StoreManager>().SetIsHadRating(true);
  } else {
    stage::Log::Error("DialogRate cannot save the rating flag: no StoreManager");
  }
  PlayTap();
  if (rate == static_cast<int>(kStarCount)) {
    Leave(&GoToPlayStore);
  } else {
    SwitchToMessage();
  }
}

void DialogRate::SwitchToMessage() {
  SetActive(startButtons, false);
  SetActive(rateButton, false);
  SetActive(input, true);
  SetActive(sendButton, true);
  SetTitle(title, "any_suggestions");
}

void DialogRate::OnSendButtonClicked() {
  if (leaving_) return;
  PlayTap();
  const std::string body = input ? input->GetText() : std::string();
  // An empty form stays open with leaving_ still false, so the player can type something and tap
  // send again.
  if (body.empty()) return;
  // The text is captured by value and DoSendMessage is static, so the action needs nothing from
  // the dialog once it has been hidden.
  Leave([body] { DoSendMessage(body); });
}

void DialogRate::Leave(std::function<void()> afterHide) {
  leaving_ = true;
  // Registered before Hide, so the action is already in the did-hide list when the fade ends.
  OnDidHide(std::move(afterHide));
  Hide();
}

void DialogRate::GoToPlayStore() {
  Analytics::AnalyticsController::GetInstance().TrackEventClick("display_rate", "Rate Button");
  stage::Application::OpenUrl(std::string(kStoreUrl));
}

void DialogRate::DoSendMessage(const std::string& body) {
  Analytics::AnalyticsController::GetInstance().TrackEventClick("display_rate", "Send Button");
  // Subject and body are escaped so that typed characters cannot break up the link: "a & b"
  // travels as "a%20%26%20b", and its ampersand does not start a new field.
  stage::Application::OpenUrl("mailto:" + std::string(kFeedbackAddress) +
                              "?subject=" + MyEscapeURL(std::string(kFeedbackSubject)) + "&body=" + MyEscapeURL(body));
}

std::string DialogRate::MyEscapeURL(const std::string& text) {
  // Query encoding turns a blank into "+" and the game then rewrites every "+" as "%20"; encoding
  // the blank as "%20" directly gives the same link, and a typed "+" is "%2B" either way.
  return stage::PercentEncodeComponent(text);
}

void DialogRate::PlayTap() {
  if (ServiceLocator::HasService<Manager::AudioManager>()) {
    ServiceLocator::Resolve<Manager::AudioManager>().PlaySound(Manager::Audio::Tap, nullptr);
  }
}

}  // namespace Varnhold::Dialog
