/*
 * Checks the lookup of unit and dialog templates and the typed scene loader, both run on a real
 * engine stepped by frames. PrefabManager takes part in a start-up in two stages: its Start runs
 * in the first frame, but it registers with ServiceLocator and fills its tables only when
 * CompleteInitialization() is called. Most of its tests therefore run a frame, complete the
 * start-up and then look at the result. The scene loader returns a task, which finishes while
 * later frames run. Locator, templates and scenes are registered globally, so the fixtures undo
 * their registrations after every test.
 */
#include "Varnhold/Manager/Scenes/PrefabManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/Varnhold/EngineFixture.h"
#include "Varnhold/Dialog/Common/IDialog.h"
#include "Varnhold/Manager/Scenes/DefaultSceneLoader.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "Varnhold/Utils/TaskExtensions.h"
#include "stage/base/Clock.h"
#include "stage/base/Log.h"
#include "stage/core/Engine.h"
#include "stage/core/Object.h"
#include "stage/core/Scene.h"
#include "stage/core/SceneRegistry.h"
#include "stage/core/Templates.h"

namespace Varnhold::Manager {
namespace {

// Supplies a dialog name that is independent of the template's name, so two templates can claim
// the same dialog.
class NamedDialog final : public stage::ComponentOf<NamedDialog>, public Dialog::IDialog {
 public:
  explicit NamedDialog(std::string name) : name_(std::move(name)) {}
  [[nodiscard]] std::string GetName() const override { return name_; }

 private:
  std::string name_;
};

// An empty component that serves only as the type the scene loader searches for.
class MenuController final : public stage::ComponentOf<MenuController> {};

class EngineFixture : public Testing::EngineTest {
 protected:
  void SetUp() override { ServiceLocator::Reset(); }
  void TearDown() override {
    // The engine goes first, so its components are destroyed while the locator still has its
    // state, and the locator is emptied afterwards for the next test.
    engine_.reset();
    ServiceLocator::Reset();
  }
};

class PrefabManagerTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    RegisterTemplate("Prefabs/Entities/Miner", [](stage::Object&) {});
    RegisterTemplate("Prefabs/Entities/Sword", [](stage::Object&) {});
    RegisterTemplate("Prefabs/Dialogs/Pause", [](stage::Object& root) { root.AddComponent<NamedDialog>("DialogPause"); });
    // Reports the same name as the template before it and so forms the duplicate.
    RegisterTemplate("Prefabs/Dialogs/PauseCopy",
                     [](stage::Object& root) { root.AddComponent<NamedDialog>("DialogPause"); });
    RegisterTemplate("Prefabs/Dialogs/Settings",
                     [](stage::Object& root) { root.AddComponent<NamedDialog>("DialogSettings"); });

    stage::Object& managers = stage::Object::Create("Managers");
    // Keeps the managers object across scene changes.
    managers.DontDestroyOnLoad();
    prefabs_ = &managers.AddComponent<PrefabManager>();
    // The inputs are set before the first frame, ahead of Start. The Sword template is entered as
    // Miner on purpose: it gives a repeated kind and leaves Sword without a template.
    prefabs_->inputEntity = {{stage::Templates::Load("Prefabs/Entities/Miner"), EntityType::Miner},
                             {stage::Templates::Load("Prefabs/Entities/Sword"), EntityType::Miner}};
    prefabs_->inputDialog = {stage::Templates::Load("Prefabs/Dialogs/Pause"),
                             stage::Templates::Load("Prefabs/Dialogs/PauseCopy"),
                             stage::Templates::Load("Prefabs/Dialogs/Settings")};
    // The handle turns false once the component is destroyed, while the raw pointer beside it
    // would dangle without notice.
    handle_ = prefabs_;
  }
  void TearDown() override {
    for (const std::string& path : paths_) stage::Templates::Unregister(path);
    EngineFixture::TearDown();
  }
  void RegisterTemplate(const std::string& path, stage::TemplateBuilder builder) {
    stage::Templates::Register(path, std::move(builder));
    // Each path is remembered so that TearDown can unregister it, as the template registry
    // outlives the fixture.
    paths_.push_back(path);
  }

  PrefabManager* prefabs_ = nullptr;
  stage::Handle<PrefabManager> handle_;
  std::vector<std::string> paths_;
};

TEST_F(PrefabManagerTest, RegistersAndFillsItsTablesOnlyWhenStartUpCompletes) {
  // This frame runs Start, which logs its line but neither registers the service nor makes lookups
  // work.
  Frame();
  EXPECT_TRUE(log_.Sink().Contains("PrefabManager.Start"));
  EXPECT_FALSE(ServiceLocator::HasService("PrefabManager"));
  EXPECT_FALSE(prefabs_->isReady);
  EXPECT_EQ(prefabs_->GetEntity(EntityType::Miner), nullptr);

  ServiceLocator::CompleteInitialization();
  EXPECT_EQ(&ServiceLocator::Resolve<PrefabManager>(), prefabs_);
  EXPECT_TRUE(prefabs_->isReady);
  // The first template of a repeated kind is kept.
  ASSERT_NE(prefabs_->GetEntity(EntityType::Miner), nullptr);
  EXPECT_EQ(prefabs_->GetEntity(EntityType::Miner)->Name(), "Miner");
}

TEST_F(PrefabManagerTest, ADuplicateDialogKeepsTheFirstTemplate) {
  Frame();
  ServiceLocator::CompleteInitialization();
  // All three dialog templates are visited, but only two are added. The second DialogPause is
  // reported and skipped.
  EXPECT_EQ(log_.Sink().Count("Work on object "), 3u);
  EXPECT_EQ(log_.Sink().Count("Double prefab dialog DialogPause"), 1u);
  EXPECT_EQ(log_.Sink().Count("Added dialog: DialogPause"), 1u);
  EXPECT_EQ(log_.Sink().Count("Added dialog: DialogSettings"), 1u);
  ASSERT_NE(prefabs_->GetPrefabDialog("DialogPause"), nullptr);
  // The object's name is the last part of its template path, so "Pause" and not "PauseCopy" proves
  // which one was kept.
  EXPECT_EQ(prefabs_->GetPrefabDialog("DialogPause")->Name(), "Pause");
}

TEST_F(PrefabManagerTest, MissingTemplatesGiveNothingWithAnErrorLine) {
  Frame();
  ServiceLocator::CompleteInitialization();
  // A missing template gives a null result and a log line, not an exception, so callers have to
  // test the pointer.
  EXPECT_EQ(prefabs_->GetPrefabDialog("DialogShop"), nullptr);
  EXPECT_TRUE(log_.Sink().Contains("DialogShop do not available. Please add it into Manager Object in Launcher Scene."));
  EXPECT_EQ(prefabs_->GetEntity(EntityType::Sword), nullptr);
  EXPECT_TRUE(log_.Sink().Contains("No unit template for Sword"));
  EXPECT_TRUE(log_.Sink().Contains("Double prefab entity Miner"));
}

TEST_F(PrefabManagerTest, DestroyedBeforeStartUpCompletesItNeverRegisters) {
  Frame();
  prefabs_->GetObject().Destroy();
  // Destruction takes effect when the frame runs, so the handle is checked only after it.
  Frame();
  ASSERT_FALSE(handle_);
  // The step left waiting for the end of start-up must notice that its component is gone and do
  // nothing.
  ServiceLocator::CompleteInitialization();
  EXPECT_FALSE(ServiceLocator::HasService("PrefabManager"));
}

TEST_F(PrefabManagerTest, DestroyedAfterRegistrationItReadsAsNotRegistered) {
  Frame();
  ServiceLocator::CompleteInitialization();
  ASSERT_TRUE(ServiceLocator::HasService("PrefabManager"));
  prefabs_->GetObject().Destroy();
  Frame();
  EXPECT_FALSE(ServiceLocator::HasService("PrefabManager"));
  // The locator stops reporting a destroyed component, so Resolve throws instead of returning a
  // reference to a dead object.
  EXPECT_THROW((void)ServiceLocator::Resolve<PrefabManager>(), std::runtime_error);
}

class SceneLoaderTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    stage::SceneRegistry::Register("MainMenu", [](stage::Scene& scene) {
      scene.CreateObject("Menu").AddComponent<MenuController>();
    });
    stage::SceneRegistry::Register("Empty", [](stage::Scene& scene) { scene.CreateObject("Nothing"); });
  }
  void TearDown() override {
    stage::SceneRegistry::Unregister("MainMenu");
    stage::SceneRegistry::Unregister("Empty");
    EngineFixture::TearDown();
  }
  DefaultSceneLoader loader_;
};

TEST_F(SceneLoaderTest, CompletesWithTheFirstObjectOfTheRequestedType) {
  const auto loaded = loader_.LoadScene<MenuController>("MainMenu");
  // The task makes progress only as frames run. Six are enough for this load to complete and the
  // scene to become active.
  Frames(6);
  ASSERT_TRUE(loaded.IsDone());
  EXPECT_TRUE(loaded.Result());
  EXPECT_EQ(stage::SceneManager::Main().ActiveScene().Name(), "MainMenu");
}

TEST_F(SceneLoaderTest, ASceneWithoutTheTypeCompletesEmpty) {
  const auto loaded = loader_.LoadScene<MenuController>("Empty");
  Frames(6);
  ASSERT_TRUE(loaded.IsDone());
  // Not finding the type is not a failure: the scene loads, the task completes and only its result
  // is empty.
  EXPECT_FALSE(loaded.IsFaulted());
  EXPECT_FALSE(loaded.Result());
}

TEST_F(SceneLoaderTest, AnUnknownSceneFaultsTheTaskAndForgetLogsIt) {
  const auto loaded = loader_.LoadScene<MenuController>("NoSuchScene");
  // Nobody awaits this task, so Forget is what brings its failure into the log. The task itself
  // can still be asked whether it faulted.
  Utils::TaskExtensions::Forget(loaded);
  Frames(2);
  EXPECT_TRUE(loaded.IsFaulted());
  EXPECT_TRUE(log_.Sink().Contains("NoSuchScene"));
}

}  // namespace
}  // namespace Varnhold::Manager
