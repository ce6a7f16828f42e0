#include "app/varnhold/GameSession.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "Content/LaunchContent.h"
#include "Content/Pvp/StressTestScene.h"
#include "Omberlyn/CmdReceiver/CmdReceiverHost.h"
#include "Omberlyn/Overlays/OverlayTemplates.h"
#include "Varnhold/Manager/PlayerRecord/Module.h"
#include "Varnhold/Manager/Storage/PlayerPrefs.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "Varnhold/Manager/Startup/StartupSequence.h"
#include "stage/core/Application.h"
#include "stage/core/Time.h"
#include "stage/render/RenderBackend.h"
#include "stage/sdk/AdNetworkSdk.h"
#include "stage/sdk/CommandChannelSettings.h"
#include "stage/sdk/NotificationStandIn.h"
#include "stage/sdk/StandIns.h"
#include "stage/tween/TweenManager.h"

namespace varnhold {

namespace {

using Omberlyn::Extension::CmdReceiver::CmdReceiverHost;
using Varnhold::Manager::ServiceLocator;

std::vector<std::string_view> Views(const std::vector<std::string>& arguments) {
  return {arguments.begin(), arguments.end()};
}

}  // namespace

GameSession::GameSession(GameSessionSettings settings, std::unique_ptr<stage::PreferenceStore> preferences)
    : standInArguments_(std::move(settings.standInArguments)) {
  Varnhold::Manager::PlayerPrefs::Use(std::move(preferences));
  Omberlyn::RegisterOverlayTemplates();
  Content::RegisterLaunchContent();
  Varnhold::Manager::StartupSequence::Install();

  stage::BackendOptions display;
  display.kind = stage::RenderBackend::Choose(settings.headless, settings.offscreen);
  display.widthPx = settings.widthPx;
  display.heightPx = settings.heightPx;
  render_ = stage::RenderSystem::Create(display);
  ui_ = std::make_unique<stage::UiSystem>(*render_);
  audio_ = std::make_unique<stage::ScopedAudioSystem>(stage::AudioSystem::CreateBackend(settings.headless));

  engine_ = std::make_unique<stage::Engine>();
  // After the engine: its start empties the main-thread scheduler, where the stand-ins arm their timers.
  InstallStandIns(settings);
  stage::TweenManager::Main().AttachTo(*engine_);
  render_->AttachTo(*engine_);
  ui_->AttachTo(*engine_);  // after the renderer: both read input in the same phase, in attach order
  audioFades_ = audio_->System().AttachTo(*engine_);
  // Headless runs have no one to close a test ad or answer a prompt: the stand-ins answer alone.
  if (!settings.headless) views_ = std::make_unique<stage::sdkview::StandInViews>(*ui_);

  stage::sdk::CommandChannelSettings channel;
  channel.ApplyArguments(Views(standInArguments_));
  commands_ = std::make_unique<CmdReceiverHost>(true, std::move(channel));
  ServiceLocator::AddActionRunOnInitCompleted(this, [commands = commands_.get()] {
    commands->OnStartupCompleted();
    // Opened by a tap: the app gains the focus once the services listen, and that runs their click check.
    if (stage::sdk::NotificationStandIn::Settings().launchTapId) stage::Application::DispatchFocus(true);
  });
  if (settings.stressTest) {
    Content::Pvp::RegisterStressTestScene();
    engine_->Scenes().LoadScene(Content::Pvp::kStressTestScene);
  } else {
    engine_->Scenes().LoadScene(Content::kLaunchScene);
  }
}

GameSession::~GameSession() {
  ServiceLocator::RemoveRunOnInitCompleted(this);
  commands_.reset();
  views_.reset();
  ServiceLocator::Reset();
  Varnhold::Manager::Module::Reset();
  stage::sdk::NotificationStandIn::Uninstall();
  stage::sdk::AdNetworkSdk::Uninstall();
  stage::sdk::StandIns::Uninstall();
  audioFades_.Disconnect();
  engine_.reset();
  Varnhold::Manager::PlayerPrefs::Use(nullptr);
}

long GameSession::RunHeadless(stage::VirtualClock& clock, long frames, const std::function<bool()>& stop,
                              double frameSeconds) {
  // A longer frame would be cut by the engine while the clock ran on: the two would drift apart.
  const double frame = std::clamp(frameSeconds, 1e-4, stage::Time::MaximumDeltaTime());
  long run = 0;
  while (run < frames && !(stop && stop())) {
    // Background decoding takes no virtual time, so frame N shows the same on every machine.
    audio_->System().WaitForLoads();
    clock.Advance(frame);
    engine_->Tick(frame);
    ++run;
  }
  return run;
}

const std::string& GameSession::ActiveSceneName() const { return engine_->Scenes().ActiveScene().Name(); }

bool GameSession::LeftTheLauncher() const {
  const std::string& scene = ActiveSceneName();
  return scene == Content::kMainMenuScene || scene == Content::kTutorialScene;
}

void GameSession::InstallStandIns(const GameSessionSettings& settings) {
  const auto arguments = Views(standInArguments_);
  stage::sdk::StandInSettings standIns;
  standIns.dataDirectory = settings.dataDirectory;
  standIns.appVersion = stage::Application::VersionName();
  standIns.ApplyArguments(arguments);
  stage::sdk::StandIns::Install(std::move(standIns));

  stage::sdk::AdNetworkSettings ads;
  ads.ApplyEnvironment();
  stage::sdk::AdNetworkSdk::Install(std::move(ads), stage::sdk::StandIns::StandInDirectory());

  stage::sdk::NotificationSettings notifications;
  notifications.dataDirectory = settings.dataDirectory;
  notifications.ApplyArguments(arguments);
  stage::sdk::NotificationStandIn::Install(std::move(notifications));
}

}  // namespace varnhold
