// The small components of the launch content: the UI root, the text localiser, the particle
// pre-warmer and the scene markers.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Omberlyn/Runtime/Manager/IAnalyticsManager.h"
#include "Varnhold/Manager/PlayerRecord/Module.h"
#include "Varnhold/Scene/SceneLobby.h"
#include "Varnhold/Scene/SceneMainMenu.h"
#include "Varnhold/Scene/SceneUpgrade.h"
#include "Varnhold/UI/Common/LocalizeText.h"
#include "Varnhold/UI/Common/Prewarm.h"
#include "Varnhold/UI/Common/VarnholdUI.h"
#include "game/Varnhold/Dialog/DialogRecorders.h"
#include "game/Varnhold/EngineFixture.h"
#include "stage/core/Object.h"
#include "stage/core/SceneManager.h"
#include "stage/core/SceneRegistry.h"
#include "stage/locale/Localization.h"
#include "stage/render/TextMesh.h"
#include "stage/ui/Canvas.h"
#include "stage/ui/RectTransform.h"
#include "stage/ui/Text.h"

namespace Varnhold::Scene {
namespace {

// The player record module is static and would carry state from one test to the next, so it is
// reset on both sides of each test.
class LaunchComponentsTest : public Varnhold::Testing::EngineTest {
 protected:
  void SetUp() override {
    Manager::Module::Reset();
    // The expected texts below are English, so the locale must not depend on the machine or on an
    // earlier test.
    stage::Localization::Main().SetLocale("en");
  }
  void TearDown() override { Manager::Module::Reset(); }
};

TEST_F(LaunchComponentsTest, TheUiRootIsKeptAcrossScenesAndReadsEmptyOnceDestroyed) {
  // The target scene is empty, so a root found after the switch can only have been carried over.
  stage::SceneRegistry::Register("Elsewhere", [](stage::Scene&) {});
  stage::Object& root = stage::Object::Create("VarnholdUI");
  root.AddComponent<stage::RectTransform>();
  auto& canvas = root.AddComponent<stage::Canvas>();
  auto& ui = root.AddComponent<UI::VarnholdUI>();
  ui.m_Canvas = &canvas;
  // No frame has run yet: the instance is available as soon as the component is added.
  EXPECT_EQ(UI::VarnholdUI::Instance(), &ui);
  EXPECT_EQ(UI::VarnholdUI::Canvas(), &canvas);
  EXPECT_EQ(UI::VarnholdUI::Transform(), &root.GetTransform());

  // The load is requested here and the frame after it lets the switch happen, so the checks must
  // follow that frame.
  engine_->Scenes().LoadScene("Elsewhere");
  Frame();
  EXPECT_EQ(UI::VarnholdUI::Instance(), &ui);
  // After the next frame the local references to the root, its canvas and its UI component must
  // not be used. The static accessors have to answer null instead of handing out the old pointers.
  root.Destroy();
  Frame();
  EXPECT_EQ(UI::VarnholdUI::Instance(), nullptr);
  EXPECT_EQ(UI::VarnholdUI::Canvas(), nullptr);
  EXPECT_EQ(UI::VarnholdUI::Transform(), nullptr);
}

TEST_F(LaunchComponentsTest, LocalizeTextFillsTheTextWidgetOrElseTheWorldText) {
  stage::Object& holder = stage::Object::Create("Holder");
  auto& text = stage::RectTransform::Create("Text", holder).GetObject().AddComponent<stage::Text>();
  // The text is filled in while the component is being added, so the widget must already be on the
  // object.
  text.GetObject().AddComponent<UI::LocalizeText>("loading");
  EXPECT_EQ(text.GetText(), "Loading...");

  stage::Object& both = holder.AddChild("Both");
  auto& widget = both.AddComponent<stage::Text>();
  auto& mesh = both.AddComponent<stage::TextMesh>();
  both.AddComponent<UI::LocalizeText>("play");
  EXPECT_EQ(widget.GetText(), "PLAY");
  // When an object has both kinds of text, the widget takes the string and the world text is left
  // untouched.
  EXPECT_EQ(mesh.Text(), "");

  auto& worldText = holder.AddChild("World").AddComponent<stage::TextMesh>();
  worldText.GetObject().AddComponent<UI::LocalizeText>("play");
  EXPECT_EQ(worldText.Text(), "PLAY");

  // With neither widget there is nothing to write to.
  holder.AddChild("Bare").AddComponent<UI::LocalizeText>("play");
}

TEST_F(LaunchComponentsTest, PrewarmStartsItsEffectAsIfItHadBeenRunning) {
  // At 20 particles a second, each living exactly 2 s, a steady effect holds about 40. Equal
  // minimum and maximum lifetimes keep that figure free of chance.
  stage::ParticleSettings settings;
  settings.ratePerSecond = 20.0F;
  settings.lifetimeMinSeconds = 2.0F;
  settings.lifetimeMaxSeconds = 2.0F;
  stage::Object& object = stage::Object::Create("Effect");
  auto& particles = object.AddComponent<stage::ParticleSystem>(settings);
  // Autoplay is off, so if the effect plays after the frame, Prewarm started it.
  particles.playOnAwake = false;
  object.AddComponent<UI::Prewarm>().particle = &particles;
  // A Prewarm with no effect assigned has to get through the same frame without failing.
  stage::Object::Create("Unset").AddComponent<UI::Prewarm>();
  EXPECT_FALSE(particles.IsPlaying());

  Frame();
  EXPECT_TRUE(particles.IsPlaying());
  EXPECT_TRUE(particles.prewarm);
  // A single frame at this rate emits far fewer than ten particles, so passing this count needs
  // the simulated past.
  EXPECT_GT(particles.Emitter().Particles().size(), 10U);
}

TEST_F(LaunchComponentsTest, EachSceneMarkerPopsTheAnalyticsScreenWhenItsSceneGoes) {
  stage::testing::Journal screens;
  (void)Manager::Module::Tracking().InitializeAsync(std::make_shared<Dialog::Testing::ScreenJournal>(screens));
  stage::SceneRegistry::Register("Markers", [](stage::Scene& scene) {
    scene.CreateObject("Menu").AddComponent<SceneMainMenu>();
    scene.CreateObject("Lobby").AddComponent<SceneLobby>();
    scene.CreateObject("Upgrade").AddComponent<SceneUpgrade>();
  });
  stage::SceneRegistry::Register("Empty", [](stage::Scene&) {});
  engine_->Scenes().LoadScene("Markers");
  Frame();
  // Arriving in the scene must record nothing; the markers act when they leave.
  EXPECT_THAT(screens, ::testing::IsEmpty());
  engine_->Scenes().LoadScene("Empty");
  Frame();
  // Three pops stand for three markers. The entries are identical, so this checks their number and
  // not which marker came first.
  EXPECT_THAT(screens, ::testing::ElementsAre("pop", "pop", "pop"));
}

}  // namespace
}  // namespace Varnhold::Scene
