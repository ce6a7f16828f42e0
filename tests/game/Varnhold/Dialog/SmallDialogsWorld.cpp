/*
 * Sets up and tears down the world in which the general dialogs are tested. Small builder
 * functions assemble bare templates in code, and TestTemplates pairs each builder with the path it
 * is registered under. SetUp resets the process-wide services, registers the store and the
 * recorders, hands the dialog templates to a PrefabManager and only then completes the service
 * start-up. TearDown works on the same global state, so the order of the steps in both functions
 * matters.
 */
#include "SmallDialogsWorld.h"

#include "Varnhold/Dialog/ButtonCustom.h"
#include "Varnhold/Dialog/DialogCustom.h"
#include "Varnhold/Dialog/Common/DialogLockScreen.h"
#include "Varnhold/Dialog/DialogNotEnough.h"
#include "Varnhold/Dialog/DialogRate.h"
#include "Varnhold/Dialog/Common/DialogWaiting.h"
#include "Varnhold/Manager/PlayerRecord/Module.h"
#include "Varnhold/Manager/Storage/PlayerPrefs.h"
#include "Varnhold/Manager/Scenes/PrefabManager.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "game/Varnhold/Manager/Startup/RegisterStarted.h"
#include "stage/core/Application.h"
#include "stage/core/Templates.h"
#include "stage/core/Time.h"
#include "stage/prefs/PreferenceStore.h"
#include "stage/tween/TweenManager.h"
#include "stage/ui/RectTransform.h"

namespace Varnhold::Dialog::Testing {
namespace {

using Manager::ServiceLocator;

constexpr const char* kButtonTemplate = "Test/Dialogs/ButtonCustom";

// The bare bones of each template: the fields the dialogs read, no look.
template <typename T>
T& Root(stage::Object& root) {
  auto& group = root.AddComponent<stage::CanvasGroup>();
  auto& dialog = root.AddComponent<T>();
  dialog.canvasGroup = &group;
  return dialog;
}

template <typename T>
T& Child(stage::Object& parent, const std::string& name) {
  return parent.AddChild(name).AddComponent<T>();
}

void BuildRate(stage::Object& root) {
  auto& dialog = Root<DialogRate>(root);
  dialog.title = &Child<stage::Text>(root, "Title");
  dialog.input = &Child<stage::InputField>(root, "Input");
  stage::Object& stars = root.AddChild("Stars");
  dialog.startButtons = &stars;
  // The names count from one and the array from zero: star 0 becomes "Star1" and its image goes
  // into activeStars[0].
  for (std::size_t star = 0; star < DialogRate::kStarCount; ++star) {
    stage::Object& button = stars.AddChild("Star" + std::to_string(star + 1));
    button.AddComponent<stage::Button>();
    // The dialog holds only the "Filled" image of each star directly; the buttons are reachable
    // through their parent, startButtons.
    dialog.activeStars[star] = &Child<stage::Image>(button, "Filled");
  }
  dialog.rateButton = &Child<stage::Button>(root, "Rate");
  dialog.sendButton = &Child<stage::Button>(root, "Send");
  dialog.buttonClose = &Child<stage::Button>(root, "Close");
}

void BuildButtonCustom(stage::Object& root) {
  auto& button = root.AddComponent<ButtonCustom>();
  button.m_Button = &root.AddComponent<stage::Button>();
  button.m_Text = &Child<stage::Text>(root, "Label");
}

void BuildCustom(stage::Object& root) {
  auto& dialog = Root<DialogCustom>(root);
  dialog.m_Message = &Child<stage::Text>(root, "Message");
  dialog.m_ButtonContainer = &Child<stage::RectTransform>(root, "Buttons");
  // Looks up the button template while this one is being built, so kButtonTemplate has to be
  // registered by then.
  dialog.m_ButtonCustom = stage::Templates::Load(kButtonTemplate)->GetComponent<ButtonCustom>();
}

void BuildNotEnough(stage::Object& root) {
  auto& dialog = Root<DialogNotEnough>(root);
  dialog.description = &Child<stage::Text>(root, "Description");
  dialog.okButton = &Child<stage::Button>(root, "Ok");
}

// Serves every dialog type whose only extra field is a waitingRun that takes a RectTransform.
template <typename T>
void BuildSpinning(stage::Object& root) {
  Root<T>(root).waitingRun = &Child<stage::RectTransform>(root, "Spinner");
}

// The button template stands first because BuildCustom loads it. SetUp and TearDown walk this same
// list, so a template added here is both registered and unregistered.
const std::vector<std::pair<std::string, stage::TemplateBuilder>>& TestTemplates() {
  static const std::vector<std::pair<std::string, stage::TemplateBuilder>> templates{
      {kButtonTemplate, &BuildButtonCustom},
      {"Test/Dialogs/DialogRate", &BuildRate},
      {"Test/Dialogs/DialogCustom", &BuildCustom},
      {"Test/Dialogs/DialogNotEnough", &BuildNotEnough},
      {"Test/Dialogs/DialogWaiting", &BuildSpinning<DialogWaiting>},
      {"Test/Dialogs/DialogLockScreen", &BuildSpinning<DialogLockScreen>},
  };
  return templates;
}

}  // namespace

void SmallDialogsTest::SetUp() {
  ServiceLocator::Reset();
  Manager::Module::Reset();
  Manager::PlayerPrefs::Use(stage::PreferenceStore::OpenInMemory());
  Manager::ConfigDefaults::Register(config_);
  // The tween manager is shared by all tests while the engine belongs to one, so it has to be
  // attached again each time.
  stage::TweenManager::Main().AttachTo(*engine_);
  // The lambda captures this fixture and must not be called after the fixture is gone.
  stage::Application::SetUrlOpener([this](const std::string& url) { journal_.push_back("open " + url); });

  store_ = &Manager::Testing::RegisterStarted<Manager::DefaultStoreManager>(data_, config_);
  ServiceLocator::Register<RecordingAnalytics>(std::make_unique<RecordingAnalytics>(journal_));
  ServiceLocator::Register<RecordingAudio>(std::make_unique<RecordingAudio>(journal_));

  auto& prefabs = stage::Object::Create("Managers").AddComponent<Manager::PrefabManager>();
  for (const auto& [path, builder] : TestTemplates()) {
    stage::Templates::Register(path, builder);
    // The button is a part of DialogCustom and not a dialog, so it is registered but kept out of
    // the dialog list.
    if (path != kButtonTemplate) prefabs.inputDialog.emplace_back(stage::Templates::Load(path));
  }
  // Derived fixtures add their templates before the frame and CompleteInitialization below, while
  // the list can still grow.
  AddTemplates(prefabs.inputDialog);
  Frame();
  ServiceLocator::CompleteInitialization();

  canvas_ = &CreateDialogCanvas();
  // Drops whatever start-up recorded, so a test sees only the lines it caused itself.
  journal_.clear();
}

void SmallDialogsTest::TearDown() {
  // Running tweens can point at objects of the engine, so they are killed before the engine is
  // destroyed.
  stage::TweenManager::Main().KillAll();
  engine_.reset();
  for (const auto& [path, builder] : TestTemplates()) stage::Templates::Unregister(path);
  stage::Application::Reset();
  // The time scale is global; a value left behind by a dialog would change the pace of the next
  // test.
  stage::Time::SetTimeScale(1.0);
  Manager::Module::Reset();
  ServiceLocator::Reset();
  Manager::PlayerPrefs::Use(nullptr);
}

}  // namespace Varnhold::Dialog::Testing
