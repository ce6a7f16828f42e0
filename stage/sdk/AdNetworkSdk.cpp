/*
 * Simulates an ad network: calls are recorded at once, and their answers arrive later as events
 * raised from coroutines. A full-screen ad goes through Load, which puts it in ready_, and Show,
 * which reports it displayed, paid, rewarded and hidden according to the chosen mode. Banner-like
 * views instead have a loop each that reloads them until they are destroyed. Settings supply the
 * delays and outcomes, with scripted outcomes used up before the general ones. Tasks are bound to
 * a liveness, so they stop when their owner is gone.
 */
#include "stage/sdk/AdNetworkSdk.h"

#include <algorithm>

#include "stage/base/Log.h"
#include "stage/sdk/KeyMask.h"
#include "stage/task/Delay.h"
#include "stage/task/TaskCombinators.h"

namespace stage::sdk {
namespace {

// Sizes are in density-independent units; PlaceView multiplies them by the screen density.
constexpr float kBannerWidthUnits = 320.0F;
constexpr float kBannerHeightUnits = 50.0F;
constexpr float kRectWidthUnits = 300.0F;
constexpr float kRectHeightUnits = 250.0F;

std::shared_ptr<AdNetworkSdk>& Installed() {
  static std::shared_ptr<AdNetworkSdk> installed;
  return installed;
}

// A fixed seed makes delays and fills repeatable as long as the draws happen in the same order.
Random SeededRandom(const std::optional<std::uint64_t>& seed) { return seed ? Random(*seed) : Random(); }

}  // namespace

// The seed is read from settings_ because the parameter has been moved from, so settings_ must be
// declared before random_ in the class.
AdNetworkSdk::AdNetworkSdk(AdNetworkSettings settings, const std::filesystem::path& standInDirectory)
    : settings_(std::move(settings)),
      record_(standInDirectory, "ads.jsonl"),
      random_(SeededRandom(settings_.seed)) {}

AdNetworkSdk::~AdNetworkSdk() = default;

// Creates an instance with default settings on first use, so callers never get null.
std::shared_ptr<AdNetworkSdk> AdNetworkSdk::Current() {
  auto& installed = Installed();
  if (!installed) installed = std::make_shared<AdNetworkSdk>(AdNetworkSettings{}, std::filesystem::path());
  return installed;
}

void AdNetworkSdk::Install(AdNetworkSettings settings, const std::filesystem::path& standInDirectory) {
  // Code still holding the previous instance keeps it alive, but handlers on its events hear
  // nothing from the new one.
  Installed() = std::make_shared<AdNetworkSdk>(std::move(settings), standInDirectory);
}

void AdNetworkSdk::Uninstall() { Installed().reset(); }

void AdNetworkSdk::SetKey(std::string key) {
  // Just the masked form is stored, recorded and shown by OpenDebugger.
  maskedKey_ = MaskKey(key);
  NoteSdk("call", "set_key", {{"key", maskedKey_}});
}

void AdNetworkSdk::Start() {
  NoteSdk("call", "start");
  Forget(RunStart());
}

void AdNetworkSdk::SetVerbose(bool verbose) {
  verbose_ = verbose;
  NoteSdk("call", "set_verbose", {{"verbose", verbose}});
}

void AdNetworkSdk::OpenDebugger() {
  NoteSdk("call", "open_debugger");
  std::string state = "[AdNetwork] key=" + maskedKey_ + " started=" + (startAnswer_ ? "true" : "false");
  for (const auto& [key, unit] : ready_) state += " ready:" + std::string(AdNetworkFormatKey(key)) + "=" + MaskKey(unit);
  for (const auto& [key, view] : views_) {
    state += " view:" + std::string(AdNetworkFormatKey(key.first)) + (view->state.loaded ? ",loaded" : "") +
             (view->state.visible ? ",visible" : "");
  }
  Log::Info(state);
}

Task<void> AdNetworkSdk::RunStart() {
  // Bound before the first wait, so a resumption after the SDK is destroyed stops before touching
  // its members.
  co_await BindLiveness(life_.Watch());
  co_await Delay(settings_.initDelayMs, TimeKind::Real);
  // Stored before the event, so a handler that opens the debugger sees the new state. A failed
  // start raises the event too, with false.
  startAnswer_ = settings_.initSuccess;
  NoteSdk("event", "on_started", {{"success", startAnswer_}});
  started_.Raise(AdNetworkStartReport{startAnswer_});
}

void AdNetworkSdk::Load(AdNetworkFormat format, const std::string& adUnitId) {
  Note("call", "load", format, adUnitId);
  Forget(RunLoad(format, adUnitId));
}

bool AdNetworkSdk::IsReady(AdNetworkFormat format, const std::string& adUnitId) const {
  return ready_.contains({format, adUnitId});
}

void AdNetworkSdk::Show(AdNetworkFormat format, const std::string& adUnitId) {
  Note("call", "show", format, adUnitId);
  Forget(RunShow(format, adUnitId));
}

// The id is taken by value, as a reference could dangle once Load returns and this waits.
Task<void> AdNetworkSdk::RunLoad(AdNetworkFormat format, std::string adUnitId) {
  co_await BindLiveness(life_.Watch());
  co_await Delay(NextLoadDelayMs(), TimeKind::Real);
  // Chosen after the delay, so overlapping loads take script entries in the order they finish, not
  // the order they were called.
  switch (NextLoadOutcome(format)) {
    case AdLoadOutcome::Fill: {
      // Marked ready before the event, so a handler can call Show at once. Loading the same unit
      // twice leaves one entry but raises two events.
      ready_.insert({format, adUnitId});
      Note("event", "on_loaded", format, adUnitId);
      Events(format).loaded.Raise(adUnitId, InfoFor(format, adUnitId));
      break;
    }
    case AdLoadOutcome::NoFill:
      Note("event", "on_load_failed", format, adUnitId, {{"message", settings_.failMessage}});
      Events(format).loadFailed.Raise(adUnitId, AdNetworkError{settings_.failMessage});
      break;
    // Leaves the caller waiting: the outcome is recorded, but no event is raised.
    case AdLoadOutcome::NoAnswer:
      Note("event", "load_unanswered", format, adUnitId);
      break;
  }
}

Task<void> AdNetworkSdk::RunShow(AdNetworkFormat format, std::string adUnitId) {
  co_await BindLiveness(life_.Watch());
  if (!IsReady(format, adUnitId)) {
    // Waits a frame so that the failure reaches the caller after Show has returned.
    co_await NextFrame();
    const std::string message = "Ad not ready";
    Note("event", "on_display_failed", format, adUnitId, {{"message", message}});
    Events(format).displayFailed.Raise(adUnitId, AdNetworkError{message});
    co_return;
  }
  // Taken after the readiness check, so showing an unready ad uses up no script entry.
  AdShowMode mode = NextShowMode();
  if (mode == AdShowMode::Interactive && presenter_ != nullptr) {
    co_await RunPresented(format, std::move(adUnitId));
    co_return;
  }
  if (mode == AdShowMode::Interactive) {
    if (!warnedAboutPresenter_) Log::Warning("[AdNetwork] No test-ad overlay; interactive ads complete by themselves");
    warnedAboutPresenter_ = true;
    // Without a presenter nobody could close the ad, so it runs on the timer instead. The warning
    // appears once per instance.
    mode = AdShowMode::AutoComplete;
  }
  if (settings_.displayDelayMs > 0) {
    co_await Delay(settings_.displayDelayMs, TimeKind::Real);
  } else {
    // Even with no delay configured, the ad is never displayed inside the call to Show.
    co_await NextFrame();
  }
  const AdNetworkAdInfo info = InfoFor(format, adUnitId);
  // The ad stays in ready_ here, whereas a display failure below uses it up.
  if (mode == AdShowMode::NoAnswer) {
    Note("event", "show_unanswered", format, adUnitId);
    co_return;
  }
  if (mode == AdShowMode::DisplayFail) {
    ready_.erase({format, adUnitId});
    Note("event", "on_display_failed", format, adUnitId, {{"message", settings_.displayFailMessage}});
    Events(format).displayFailed.Raise(adUnitId, AdNetworkError{settings_.displayFailMessage});
    co_return;
  }
  Note("event", "on_displayed", format, adUnitId);
  Events(format).displayed.Raise(adUnitId, info);
  Note("event", "on_revenue", format, adUnitId, {{"network", info.networkName}, {"revenue", info.revenue}});
  Events(format).revenuePaid.Raise(adUnitId, info);
  // Ends after the revenue event: the ad is never hidden and remains ready.
  if (mode == AdShowMode::NoHidden) co_return;
  co_await Delay(settings_.autoShowMs, TimeKind::Real);
  // Modes other than AutoComplete that get this far are hidden without a reward.
  const bool rewarded = IsRewardedFormat(format) && mode == AdShowMode::AutoComplete;
  // With no late delay set, the reward comes before hidden. A delay of 0 still counts as set, and
  // moves the reward after hidden.
  if (rewarded && !settings_.rewardDelayAfterHiddenMs) {
    Note("event", "on_reward", format, adUnitId);
    Events(format).reward.Raise(adUnitId, info);
  }
  Hide(format, info);
  if (rewarded && settings_.rewardDelayAfterHiddenMs) Forget(SendLateReward(format, info, *settings_.rewardDelayAfterHiddenMs));
}

// Displayed, revenue and reward events come from the presenter's callbacks; this waits for it to
// close the ad and then reports it hidden.
Task<void> AdNetworkSdk::RunPresented(AdNetworkFormat format, std::string adUnitId) {
  const AdNetworkAdInfo info = InfoFor(format, adUnitId);
  co_await BindLiveness(life_.Watch());
  co_await Present(format, info);
  Hide(format, info);
}

// The close source stays with the presenter only: a frame holding it too would keep itself alive
// when the presenter drops it.
Task<bool> AdNetworkSdk::Present(AdNetworkFormat format, const AdNetworkAdInfo& info) {
  const Liveness alive = life_.Watch();
  const CompletionSource<bool> closed;
  AdPresentation presentation;
  presentation.format = format;
  presentation.durationSeconds = IsRewardedFormat(format) ? settings_.rewardedDurationSeconds
                                                          : settings_.interstitialDurationSeconds;
  // The presenter may keep these callbacks longer than the SDK lives, so each checks liveness
  // before using this. They copy info because the reference ends with the caller's frame.
  presentation.displayed = [this, alive, format, info] {
    if (!alive.Alive()) return;
    Note("event", "on_displayed", format, info.adUnitId);
    Events(format).displayed.Raise(info.adUnitId, info);
    Note("event", "on_revenue", format, info.adUnitId, {{"network", info.networkName}, {"revenue", info.revenue}});
    Events(format).revenuePaid.Raise(info.adUnitId, info);
  };
  presentation.countdownEnded = [this, alive, format, info] {
    // Letting the countdown finish earns the reward, even though the ad is still open; closing it
    // earlier earns none.
    if (!alive.Alive() || !IsRewardedFormat(format) || settings_.rewardDelayAfterHiddenMs) return;
    Note("event", "on_reward", format, info.adUnitId);
    Events(format).reward.Raise(info.adUnitId, info);
  };
  presentation.closed = [closed] { closed.TrySetResult(true); };
  presenter_->Present(std::move(presentation));
  // On return the local source is gone, and the copy in the closed callback is what can finish the
  // task.
  return closed.GetTask();
}

// Takes info by value because the show that started it has finished by the time the delay ends.
Task<void> AdNetworkSdk::SendLateReward(AdNetworkFormat format, AdNetworkAdInfo info, std::int64_t delayMs) {
  co_await BindLiveness(life_.Watch());
  co_await Delay(delayMs, TimeKind::Real);
  Note("event", "on_reward", format, info.adUnitId, {{"late", true}});
  Events(format).reward.Raise(info.adUnitId, info);
}

void AdNetworkSdk::Hide(AdNetworkFormat format, const AdNetworkAdInfo& info) {
  // Removed before the event, so a handler sees the ad as used and a Load it starts is not undone
  // here.
  ready_.erase({format, info.adUnitId});
  Note("event", "on_hidden", format, info.adUnitId);
  Events(format).hidden.Raise(info.adUnitId, info);
}

void AdNetworkSdk::ViewCreate(AdNetworkFormat format, const std::string& adUnitId, AdViewPosition position) {
  Note("call", "view_create", format, adUnitId);
  auto view = std::make_unique<View>();
  view->state.format = format;
  view->state.adUnitId = adUnitId;
  // Watched before the pointer is moved into the map; the view itself stays at the same heap
  // address.
  const Liveness viewLife = view->life.Watch();
  // Creating a unit again destroys its old view, which ends that view's life and so its refresh
  // loop.
  View& created = *views_.insert_or_assign({format, adUnitId}, std::move(view)).first->second;
  // Placed once it is known: its size comes from the kept view.
  PlaceView(created, position);
  Forget(RunView(format, adUnitId, viewLife));
}

void AdNetworkSdk::ViewSetParam(AdNetworkFormat format, const std::string& adUnitId, const std::string& key,
                                const std::string& value) {
  // Recorded even when no such view exists. Keys other than adaptive_banner have no further
  // effect, and values other than "true" turn it off.
  Note("call", "view_set_param", format, adUnitId, {{"key", key}, {"value", value}});
  if (View* view = FindView(format, adUnitId); view != nullptr && key == "adaptive_banner") {
    view->state.adaptive = value == "true";
    RefreshAnchoredPlacement(*view);
  }
}

void AdNetworkSdk::ViewSetWidth(AdNetworkFormat format, const std::string& adUnitId, float widthUnits) {
  Note("call", "view_set_width", format, adUnitId, {{"width", widthUnits}});
  if (View* view = FindView(format, adUnitId)) {
    // Used for plain banners; ViewLayout ignores it for rectangles and adaptive views.
    view->state.widthUnits = widthUnits;
    RefreshAnchoredPlacement(*view);
  }
}

void AdNetworkSdk::ViewShow(AdNetworkFormat format, const std::string& adUnitId) {
  Note("call", "view_show", format, adUnitId);
  // Nothing is loaded here. Visibility decides whether the next successful refresh pays revenue.
  if (View* view = FindView(format, adUnitId)) view->state.visible = true;
}

void AdNetworkSdk::ViewHide(AdNetworkFormat format, const std::string& adUnitId) {
  Note("call", "view_hide", format, adUnitId);
  if (View* view = FindView(format, adUnitId)) view->state.visible = false;
}

void AdNetworkSdk::ViewMove(AdNetworkFormat format, const std::string& adUnitId, AdViewPosition position) {
  Note("call", "view_move", format, adUnitId, {{"position", position == AdViewPosition::TopCentre ? "top" : "bottom"}});
  if (View* view = FindView(format, adUnitId)) PlaceView(*view, position);
}

void AdNetworkSdk::ViewMove(AdNetworkFormat format, const std::string& adUnitId, float x, float y) {
  Note("call", "view_move", format, adUnitId, {{"x", x}, {"y", y}});
  if (View* view = FindView(format, adUnitId)) {
    // Dropping the anchor keeps later width or adaptive changes from moving the view off this
    // position.
    view->anchored.reset();
    view->state.x = x;
    view->state.y = y;
  }
}

void AdNetworkSdk::ViewDestroy(AdNetworkFormat format, const std::string& adUnitId) {
  Note("call", "view_destroy", format, adUnitId);
  // Ends the view's life, which stops its refresh loop at the next resumption.
  views_.erase({format, adUnitId});
}

// Returns units, not pixels, and zeros for an unknown view. An adaptive banner spans the screen:
// 1080 pixels at density 3 give 360 units.
std::pair<float, float> AdNetworkSdk::ViewLayout(AdNetworkFormat format, const std::string& adUnitId) const {
  const View* view = FindView(format, adUnitId);
  if (view == nullptr) return {0.0F, 0.0F};
  if (format == AdNetworkFormat::Rect) return {kRectWidthUnits, kRectHeightUnits};
  if (view->state.adaptive) return {settings_.screenWidth / settings_.density, kBannerHeightUnits};
  return {view->state.widthUnits.value_or(kBannerWidthUnits), kBannerHeightUnits};
}

// Returns copies, so the result stays usable after views are destroyed.
std::vector<AdNetworkView> AdNetworkSdk::Views() const {
  std::vector<AdNetworkView> views;
  views.reserve(views_.size());
  for (const auto& [key, view] : views_) views.push_back(view->state);
  return views;
}

Task<void> AdNetworkSdk::RunView(AdNetworkFormat format, std::string adUnitId, Liveness viewLife) {
  // Bound to the view rather than the SDK, so destroying or replacing one view stops just its own
  // loop.
  co_await BindLiveness(viewLife);
  co_await Delay(NextLoadDelayMs(), TimeKind::Real);
  // Truncated to whole milliseconds. A result below 1 is waited as 1, so the loop always gives way
  // between rounds.
  const auto refreshMs = static_cast<std::int64_t>(settings_.bannerRefreshSeconds * 1000.0);
  while (true) {
    // Looked up again each round, since the pointer does not outlive a destroyed view. It is
    // found, because a loop whose view is gone has already stopped.
    View* view = FindView(format, adUnitId);
    if (NextLoadOutcome(format) == AdLoadOutcome::Fill) {
      view->state.loaded = true;
      // Copied before any event is raised, as a handler may destroy the view and leave the pointer
      // dangling.
      const bool visible = view->state.visible;
      const AdNetworkAdInfo info = InfoFor(format, adUnitId);
      Note("event", "on_loaded", format, adUnitId);
      Events(format).loaded.Raise(adUnitId, info);
      // A hidden view keeps refreshing but pays nothing. A visible one pays on each successful
      // refresh.
      if (visible) {
        Note("event", "on_revenue", format, adUnitId, {{"network", info.networkName}, {"revenue", info.revenue}});
        Events(format).revenuePaid.Raise(adUnitId, info);
      }
    } else {
      // The loaded flag is left alone, so a view that filled once still counts as loaded after a
      // failed refresh.
      Note("event", "on_load_failed", format, adUnitId, {{"message", settings_.failMessage}});
      Events(format).loadFailed.Raise(adUnitId, AdNetworkError{settings_.failMessage});
    }
    // A handler may have destroyed the view; the next resumption then stops here.
    co_await Delay(std::max<std::int64_t>(refreshMs, 1), TimeKind::Real);
  }
}

std::int64_t AdNetworkSdk::NextLoadDelayMs() {
  const auto low = static_cast<int>(settings_.loadDelayMinMs);
  // A maximum below the minimum counts as the minimum: 200 and 100 give 200. The range is passed
  // one higher so that the maximum itself can be drawn.
  const auto high = static_cast<int>(std::max(settings_.loadDelayMinMs, settings_.loadDelayMaxMs));
  return random_.Range(low, high + 1);
}

AdLoadOutcome AdNetworkSdk::NextLoadOutcome(AdNetworkFormat format) {
  auto& script = settings_.loadScript.at(IndexOf(format));
  // Scripted outcomes are used up front to back and draw no random number. After that the format's
  // fill rate decides, and a rate of 0 never fills.
  if (!script.empty()) {
    const AdLoadOutcome outcome = script.front();
    script.pop_front();
    return outcome;
  }
  return random_.Value01() < settings_.fillRate.at(IndexOf(format)) ? AdLoadOutcome::Fill : AdLoadOutcome::NoFill;
}

AdShowMode AdNetworkSdk::NextShowMode() {
  // Once the script is empty, the configured mode applies to each further show.
  if (settings_.showScript.empty()) return settings_.showMode;
  const AdShowMode mode = settings_.showScript.front();
  settings_.showScript.pop_front();
  return mode;
}

AdNetworkAdInfo AdNetworkSdk::InfoFor(AdNetworkFormat format, const std::string& adUnitId) const {
  return AdNetworkAdInfo{adUnitId, settings_.networkName, settings_.revenue.at(IndexOf(format))};
}

// The pointer holds until that view is destroyed or created again.
AdNetworkSdk::View* AdNetworkSdk::FindView(AdNetworkFormat format, const std::string& adUnitId) {
  const auto it = views_.find({format, adUnitId});
  return it == views_.end() ? nullptr : it->second.get();
}

const AdNetworkSdk::View* AdNetworkSdk::FindView(AdNetworkFormat format, const std::string& adUnitId) const {
  const auto it = views_.find({format, adUnitId});
  return it == views_.end() ? nullptr : it->second.get();
}

// Centres the view and remembers the edge for later resizes. On a 1080 by 1920 screen at density
// 3, a 320 by 50 banner is 960 by 150 pixels, so x is 60 and y is 1770 at the bottom.
void AdNetworkSdk::PlaceView(View& view, AdViewPosition position) const {
  view.anchored = position;
  const auto [widthUnits, heightUnits] = ViewLayout(view.state.format, view.state.adUnitId);
  const float width = widthUnits * settings_.density;
  const float height = heightUnits * settings_.density;
  view.state.x = (settings_.screenWidth - width) / 2.0F;
  view.state.y = position == AdViewPosition::TopCentre ? 0.0F : settings_.screenHeight - height;
}

// A resize shifts the left edge of a centred view, so it is placed again; one moved to free
// coordinates has no anchor and stays put.
void AdNetworkSdk::RefreshAnchoredPlacement(View& view) const {
  if (view.anchored) PlaceView(view, *view.anchored);
}

void AdNetworkSdk::Note(std::string_view kind, std::string_view name, AdNetworkFormat format,
                        const std::string& adUnitId, Json extra) {
  // The kind becomes the field name, as in "call": "load", and the unit id is masked.
  Write({{std::string(kind), name}, {"format", AdNetworkFormatKey(format)}, {"unit", MaskKey(adUnitId)}},
        std::move(extra));
}

void AdNetworkSdk::NoteSdk(std::string_view kind, std::string_view name, Json extra) {
  Write({{std::string(kind), name}}, std::move(extra));
}

void AdNetworkSdk::Write(Json record, Json extra) {
  // Extra fields are merged in last, so one with the same name replaces the standard field.
  for (auto& [key, value] : extra.items()) record[key] = std::move(value);
  // Verbosity affects just the log; the record is written either way.
  if (verbose_) Log::Info("[AdNetwork] " + DumpCompact(record));
  record_.Write(record);
}

}  // namespace stage::sdk
