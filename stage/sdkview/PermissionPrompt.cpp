/*
 * Answers notification permission requests through one modal card. The package hands requests to
 * the asker installed by the constructor; Ask stores them in pending_ and calls Build if no card
 * is up. A button press goes to Answer, which replies to the stored requests and removes the card,
 * while the destructor replies with the default instead. life_ guards the callbacks that capture
 * this object.
 */
#include "stage/sdkview/PermissionPrompt.h"

#include "stage/core/Object.h"
#include "stage/sdkview/OverlayWidgets.h"
#include "stage/ui/Button.h"
#include "stage/ui/Image.h"
#include "stage/ui/InputBlocker.h"
#include "stage/ui/RectTransform.h"
#include "stage/ui/Text.h"

namespace stage::sdkview {
namespace {

constexpr Color kDim{0.0F, 0.0F, 0.0F, 0.6F};
constexpr Color kCard{0.96F, 0.96F, 0.97F, 1.0F};
constexpr Color kInk{0.12F, 0.13F, 0.16F, 1.0F};
constexpr Color kMuted{0.35F, 0.37F, 0.42F, 1.0F};
constexpr Color kDeny{0.45F, 0.47F, 0.52F, 1.0F};
constexpr Color kAllow{0.16F, 0.5F, 0.95F, 1.0F};
constexpr Vector2 kCardSize{420.0F, 210.0F};
constexpr Vector2 kButtonSize{150.0F, 48.0F};

}  // namespace

PermissionPrompt::PermissionPrompt(sdk::NotificationPackage& package, std::string productName, bool answerWhenGone)
    : productName_(std::move(productName)), answerWhenGone_(answerWhenGone) {
  package.SetPermissionAsker([this, alive = life_.Watch()](const sdk::NotificationPermissionRequest& request) {
    // The package can still hold this callback after the prompt is gone. The check comes before
    // any use of `this`, and false reports that the request was not taken.
    if (!alive.Alive()) return false;
    Ask(request);
    return true;
  });
}

PermissionPrompt::~PermissionPrompt() {
  // Killed before the replies go out, so a reply that leads to a new request gets false from the
  // asker and can't add to pending_ during the loop.
  life_.Kill();
  for (const auto& request : pending_) request.Answer(answerWhenGone_);
  if (Object* object = object_.Get()) object->Destroy();
}

void PermissionPrompt::Answer(bool allowed) {
  for (const auto& request : pending_) request.Answer(allowed);
  pending_.clear();
  if (Object* object = object_.Get()) object->Destroy();
  // A destroyed object may live on until the end of the frame. Clearing the handle makes Showing()
  // false at once, so a later request builds a new card.
  object_ = nullptr;
}

void PermissionPrompt::Ask(const sdk::NotificationPermissionRequest& request) {
  pending_.push_back(request);
  // A second request while the card is up only joins pending_, and one press then answers both.
  if (!Showing()) Build();
}

void PermissionPrompt::Build() {
  Canvas& canvas = OverlayWidgets::MakeCanvas("NotificationPermissionPrompt", OverlayWidgets::kPromptSortOrder);
  Object& root = canvas.GetObject();
  root.AddComponent<InputBlocker>();
  OverlayWidgets::Panel(OverlayWidgets::Stretched(root, "Dim"), kDim, true);
  RectTransform& card = OverlayWidgets::Place(root, "Card", {{0.5F, 0.5F}, {}, kCardSize});
  OverlayWidgets::Panel(card, kCard, true);
  RectTransform& title =
      OverlayWidgets::Place(card.GetObject(), "Title", {{0.5F, 1.0F}, {0.0F, -20.0F}, {380.0F, 40.0F}});
  OverlayWidgets::Label(title.GetObject(), "Allow notifications?", 24, kInk);
  RectTransform& text =
      OverlayWidgets::Place(card.GetObject(), "Text", {{0.5F, 1.0F}, {0.0F, -64.0F}, {380.0F, 56.0F}});
  OverlayWidgets::Label(text.GetObject(), productName_ + " would like to send you notifications.", 17, kMuted);

  // The buttons belong to the canvas object, not to this class, so their handlers are tied to
  // life_ as well.
  const Liveness alive = life_.Watch();
  // The buttons are 150 wide and centred at -85 and 85, so they span -160 to -10 and 10 to 160,
  // with 20 units between them.
  Button& deny =
      OverlayWidgets::TextButton(card.GetObject(), "Deny", {{0.5F, 0.0F}, {-85.0F, 20.0F}, kButtonSize}, "Deny", kDeny);
  deny.onClick.Connect([this] { Answer(false); }, alive);
  Button& allow = OverlayWidgets::TextButton(card.GetObject(), "Allow", {{0.5F, 0.0F}, {85.0F, 20.0F}, kButtonSize},
                                             "Allow", kAllow);
  allow.onClick.Connect([this] { Answer(true); }, alive);
  object_ = &root;
}

}  // namespace stage::sdkview
