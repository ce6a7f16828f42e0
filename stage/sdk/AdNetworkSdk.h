// The local ad-mediation network: SDK start, per-format loads and shows of full-screen ads with
// their events, banner and rectangle views that load and refresh by themselves, revenue reports.
// Every call and event is recorded to ads.jsonl (keys and unit ids masked). Main thread only:
// events are raised from task continuations of the main scheduler.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "stage/base/Event.h"
#include "stage/base/Liveness.h"
#include "stage/base/Random.h"
#include "stage/sdk/AdNetworkSettings.h"
#include "stage/sdk/AdNetworkTypes.h"
#include "stage/sdk/JsonLinesSink.h"
#include "stage/task/Task.h"

namespace stage::sdk {

// The on-screen test ad of the interactive mode, drawn by whoever owns the overlay layer.
struct AdPresentation {
  AdNetworkFormat format = AdNetworkFormat::Interstitial;
  double durationSeconds = 0.0;
  std::function<void()> displayed;        // on the first drawn frame
  std::function<void()> countdownEnded;   // the countdown reached 0 (the reward, for rewarded kinds)
  std::function<void()> closed;           // close button or Esc, whenever it comes
};

class IAdPresenter {
 public:
  virtual ~IAdPresenter() = default;
  virtual void Present(AdPresentation presentation) = 0;
};

// A banner or rectangle view as the network keeps it; the overlay draws visible ones.
struct AdNetworkView {
  AdNetworkFormat format = AdNetworkFormat::Banner;
  std::string adUnitId;
  bool visible = false;
  bool adaptive = false;
  bool loaded = false;
  std::optional<float> widthUnits;
  // Top-left corner in pixels.
  float x = 0.0F;
  float y = 0.0F;
};

class AdNetworkSdk final {
 public:
  // The events of one format, raised whatever the unit id (the network's events are per format).
  struct FormatEvents {
    Event<const std::string&, const AdNetworkAdInfo&> loaded;
    Event<const std::string&, const AdNetworkError&> loadFailed;
    Event<const std::string&, const AdNetworkAdInfo&> displayed;
    Event<const std::string&, const AdNetworkError&> displayFailed;
    Event<const std::string&, const AdNetworkAdInfo&> reward;
    Event<const std::string&, const AdNetworkAdInfo&> hidden;
    Event<const std::string&, const AdNetworkAdInfo&> revenuePaid;
  };

  // An empty directory keeps the records in memory only.
  AdNetworkSdk(AdNetworkSettings settings, const std::filesystem::path& standInDirectory);
  ~AdNetworkSdk();
  AdNetworkSdk(const AdNetworkSdk&) = delete;
  AdNetworkSdk& operator=(const AdNetworkSdk&) = delete;

  // The process's network (a default in-memory one before any install).
  [[nodiscard]] static std::shared_ptr<AdNetworkSdk> Current();
  static void Install(AdNetworkSettings settings, const std::filesystem::path& standInDirectory);
  static void Uninstall();

  // SDK-wide operations.
  void SetKey(std::string key);
  // Raises started after the configured delay, once per call.
  void Start();
  void SetVerbose(bool verbose);
  // Writes the network's state to the engine log.
  void OpenDebugger();
  [[nodiscard]] Event<const AdNetworkStartReport&>& Started() { return started_; }
  [[nodiscard]] FormatEvents& Events(AdNetworkFormat format) { return events_.at(IndexOf(format)); }

  // Full-screen formats.
  void Load(AdNetworkFormat format, const std::string& adUnitId);
  [[nodiscard]] bool IsReady(AdNetworkFormat format, const std::string& adUnitId) const;
  void Show(AdNetworkFormat format, const std::string& adUnitId);

  // Banner and rectangle views (format Banner or Rect).
  void ViewCreate(AdNetworkFormat format, const std::string& adUnitId, AdViewPosition position);
  void ViewSetParam(AdNetworkFormat format, const std::string& adUnitId, const std::string& key,
                    const std::string& value);
  void ViewSetWidth(AdNetworkFormat format, const std::string& adUnitId, float widthUnits);
  void ViewShow(AdNetworkFormat format, const std::string& adUnitId);
  void ViewHide(AdNetworkFormat format, const std::string& adUnitId);
  void ViewMove(AdNetworkFormat format, const std::string& adUnitId, AdViewPosition position);
  // Top-left corner in pixels.
  void ViewMove(AdNetworkFormat format, const std::string& adUnitId, float x, float y);
  void ViewDestroy(AdNetworkFormat format, const std::string& adUnitId);
  // Width and height in density-independent units; (0, 0) for an unknown view.
  [[nodiscard]] std::pair<float, float> ViewLayout(AdNetworkFormat format, const std::string& adUnitId) const;
  [[nodiscard]] float ScreenDensity() const { return settings_.density; }
  [[nodiscard]] float ScreenHeight() const { return settings_.screenHeight; }
  [[nodiscard]] std::vector<AdNetworkView> Views() const;

  // The overlay's presenter for the interactive mode; null falls back to automatic completion.
  void SetPresenter(IAdPresenter* presenter) { presenter_ = presenter; }
  [[nodiscard]] const AdNetworkSettings& Settings() const { return settings_; }
  [[nodiscard]] const JsonLinesSink& Record() const { return record_; }
  [[nodiscard]] const std::string& MaskedKey() const { return maskedKey_; }

 private:
  struct View {
    AdNetworkView state;
    // Set while the view is placed relatively: it is placed again whenever its size changes.
    std::optional<AdViewPosition> anchored;
    LifeAnchor life;
  };
  using ViewKey = std::pair<AdNetworkFormat, std::string>;

  Task<void> RunStart();
  Task<void> RunLoad(AdNetworkFormat format, std::string adUnitId);
  Task<void> RunShow(AdNetworkFormat format, std::string adUnitId);
  Task<void> RunPresented(AdNetworkFormat format, std::string adUnitId);
  [[nodiscard]] Task<bool> Present(AdNetworkFormat format, const AdNetworkAdInfo& info);
  Task<void> RunView(AdNetworkFormat format, std::string adUnitId, Liveness viewLife);
  Task<void> SendLateReward(AdNetworkFormat format, AdNetworkAdInfo info, std::int64_t delayMs);

  [[nodiscard]] std::int64_t NextLoadDelayMs();
  [[nodiscard]] AdLoadOutcome NextLoadOutcome(AdNetworkFormat format);
  [[nodiscard]] AdShowMode NextShowMode();
  [[nodiscard]] AdNetworkAdInfo InfoFor(AdNetworkFormat format, const std::string& adUnitId) const;
  void Hide(AdNetworkFormat format, const AdNetworkAdInfo& info);
  [[nodiscard]] View* FindView(AdNetworkFormat format, const std::string& adUnitId);
  [[nodiscard]] const View* FindView(AdNetworkFormat format, const std::string& adUnitId) const;
  void PlaceView(View& view, AdViewPosition position) const;
  void RefreshAnchoredPlacement(View& view) const;
  // One record: "call" or "event" with the format and the masked unit, plus extra members.
  void Note(std::string_view kind, std::string_view name, AdNetworkFormat format, const std::string& adUnitId,
            Json extra = Json::object());
  void NoteSdk(std::string_view kind, std::string_view name, Json extra = Json::object());
  void Write(Json record, Json extra);

  AdNetworkSettings settings_;
  JsonLinesSink record_;
  Random random_;
  std::string maskedKey_;
  bool verbose_ = false;
  bool startAnswer_ = false;
  Event<const AdNetworkStartReport&> started_;
  PerAdFormat<FormatEvents> events_;
  std::set<ViewKey> ready_;
  std::map<ViewKey, std::unique_ptr<View>> views_;
  IAdPresenter* presenter_ = nullptr;
  bool warnedAboutPresenter_ = false;
  LifeAnchor life_;
};

}  // namespace stage::sdk
