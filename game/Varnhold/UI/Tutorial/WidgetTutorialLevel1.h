// The overlays of the first battle's lesson: the welcome (a whole-screen tap area and the skip
// button), the miner and swordsman purchases with their counts, the attack order and the swipe
// over the field. A copy's tap does what a tap on its counterpart does; the scene binds it so.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Varnhold/UI/Tutorial/TutorialOverlay.h"
#include "stage/tween/Tween.h"
#include "stage/ui/Button.h"
#include "stage/ui/Text.h"

namespace Varnhold::UI {

class WidgetTutorialLevel1Step1 final : public stage::ComponentOf<WidgetTutorialLevel1Step1, TutorialOverlay> {
 public:
  // Set in the scene.
  stage::Handle<stage::Object> buttonSkip;
  stage::Handle<stage::Object> buttonSkipOriginal;

  void SetCallback(std::function<void()> onTap, std::function<void(const std::string&)> onSkip) {
    _onTap = std::move(onTap);
    _onSkip = std::move(onSkip);
  }
  // Bound to the whole-screen tap area.
  void OnTap() const {
    if (_onTap) _onTap();
  }
  // Bound to its skip button.
  void OnSkipButtonClicked(const std::string& category) const {
    if (_onSkip) _onSkip(category);
  }

 protected:
  [[nodiscard]] std::vector<Copy> Copies() const override { return {{buttonSkip, buttonSkipOriginal}}; }

 private:
  std::function<void()> _onTap;
  std::function<void(const std::string&)> _onSkip;
};

// A purchase step: the highlighted create button, the skip button and the "bought so far" count.
class WidgetTutorialLevel1Purchase : public TutorialOverlay {
 public:
  // Set in the scene.
  stage::Handle<stage::Object> buttonSkip;
  stage::Handle<stage::Object> buttonSkipOriginal;
  stage::Handle<stage::Text> message;
  stage::Handle<stage::Object> totalPanel;
  stage::Handle<stage::Text> totalText;

 protected:
  // `format` takes the count and the total.
  void ShowCount(const char* format, int value, int total) const;
  static void Disable(const stage::Handle<stage::Button>& button) {
    if (button) button->SetInteractable(false);
  }
};

class WidgetTutorialLevel1Step2 final : public stage::ComponentOf<WidgetTutorialLevel1Step2, WidgetTutorialLevel1Purchase> {
 public:
  stage::Handle<stage::Object> m_MinerButton;
  stage::Handle<stage::Object> m_MinerButtonOriginal;
  stage::Handle<stage::Button> minerButton;

  void UpdateMessage(int value, int total) const { ShowCount("Buy miner {0}/{1}", value, total); }
  void DisableButtonMiner() const { Disable(minerButton); }

 protected:
  [[nodiscard]] std::vector<Copy> Copies() const override {
    return {{m_MinerButton, m_MinerButtonOriginal}, {buttonSkip, buttonSkipOriginal}};
  }
};

class WidgetTutorialLevel1Step3 final : public stage::ComponentOf<WidgetTutorialLevel1Step3, WidgetTutorialLevel1Purchase> {
 public:
  stage::Handle<stage::Object> m_SwordsmanButtonOriginal;
  stage::Handle<stage::Object> m_SwordsmanButton;
  stage::Handle<stage::Button> swordButton;

  void UpdateMessage(int value, int total) const { ShowCount("Buy sword {0}/{1}", value, total); }
  void DisableButtonSword() const { Disable(swordButton); }

 protected:
  [[nodiscard]] std::vector<Copy> Copies() const override {
    return {{m_SwordsmanButton, m_SwordsmanButtonOriginal}, {buttonSkip, buttonSkipOriginal}};
  }
};

class WidgetTutorialLevel1Step4 final : public stage::ComponentOf<WidgetTutorialLevel1Step4, TutorialOverlay> {
 public:
  stage::Handle<stage::Object> m_AttackButtonOriginal;
  stage::Handle<stage::Object> m_AttackButton;
  stage::Handle<stage::Object> buttonSkip;
  stage::Handle<stage::Object> buttonSkipOriginal;

 protected:
  [[nodiscard]] std::vector<Copy> Copies() const override {
    return {{m_AttackButton, m_AttackButtonOriginal}, {buttonSkip, buttonSkipOriginal}};
  }
};

// The swipe lesson: a message and a hand sweeping across the field, one sweep per kSwipeSeconds.
class WidgetTutorialLevel1Drag final : public stage::ComponentOf<WidgetTutorialLevel1Drag> {
 public:
  static constexpr double kSwipeSeconds = 1.2;
  // How far the hand sweeps, in the canvas's units.
  static constexpr float kSwipeLength = 420.0F;

  stage::Handle<stage::Text> message;
  stage::Handle<stage::Object> hand;

  void SetMessage(std::string text) const {
    if (message) message->SetText(std::move(text));
  }
  void HideHand() const {
    if (hand) hand->SetActive(false);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override { swipe_.Kill(); }

 private:
  stage::Tween swipe_;
  std::optional<stage::Vector3> rest_;
};

}  // namespace Varnhold::UI
