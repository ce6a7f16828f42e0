/*
 * Presses and releases the button that zooms the battle view out and back, and checks the scroll
 * limits, the background and the camera's pan target. Make() builds the scene and hands the button
 * two callbacks that both append to one list, so a test can compare every pair of limits told, in
 * order.
 */
#include "Varnhold/UI/Battle/ViewButton.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "game/Varnhold/EngineFixture.h"
#include "stage/core/Object.h"
#include "stage/tween/TweenManager.h"

namespace Varnhold::UI {
namespace {

class ViewButtonTest : public Varnhold::Testing::EngineTest {
 protected:
  void SetUp() override { stage::TweenManager::Main().AttachTo(*engine_); }
  // The tween manager is shared through Main(), so zooms still running are ended here instead of
  // reaching into the next test.
  void TearDown() override { stage::TweenManager::Main().KillAll(); }

  // A field scrolling from minX to maxX, the pan target at targetX.
  ViewButton& Make(float minX, float maxX, float targetX) {
    stage::Object& rigObject = stage::Object::Create("Rig");
    rigObject.GetTransform().SetLocalPosition({0.0F, 1.5F, 0.0F});
    target = &stage::Object::Create("PanTarget");
    target->GetTransform().SetPosition({targetX, 1.5F, 0.0F});
    stage::CameraRig& rig = rigObject.AddComponent<stage::CameraRig>();
    rig.AddTarget(*target);
    background = &stage::RectTransform::Create("Background", stage::Object::Create("Canvas"));
    background->GetTransform().SetLocalPosition({0.0F, -20.0F, 0.0F});
    ViewButton& view = stage::Object::Create("View").AddComponent<ViewButton>();
    view.Init(
        rig, minX, maxX, background, [this](float a, float b) { told.emplace_back(a, b); },
        [this](float a, float b) { told.emplace_back(a, b); });
    return view;
  }

  stage::Object* target = nullptr;
  stage::RectTransform* background = nullptr;
  std::vector<std::pair<float, float>> told;
};

TEST_F(ViewButtonTest, ZoomingOutNarrowsTheLimitsByNineOnceAndZoomingInWidensThemBack) {
  ViewButton& view = Make(-30.0F, 30.0F, 20.0F);
  view.OnPointerDown();
  view.OnPointerDown();
  Frames(10);
  EXPECT_FLOAT_EQ(background->GetTransform().LocalScale().x, 0.5F);
  EXPECT_FLOAT_EQ(background->GetTransform().LocalPosition().y, 80.0F);
  view.OnPointerUp();
  view.OnPointerUp();
  Frames(10);
  EXPECT_FLOAT_EQ(background->GetTransform().LocalScale().x, 1.0F);
  EXPECT_FLOAT_EQ(background->GetTransform().LocalPosition().y, -20.0F);
  // -30 + 9 = -21 and 30 - 9 = 21. Were the second press counted as well, the list would also hold
  // -12 and 12.
  const std::vector<std::pair<float, float>> expected{{-21.0F, 21.0F}, {-30.0F, 30.0F}};
  EXPECT_EQ(told, expected) << "a second press in the same view changes nothing";
  EXPECT_FLOAT_EQ(target->GetTransform().Position().x, 20.0F) << "right of 9 the target stays";
}

TEST_F(ViewButtonTest, ZoomingOutWithTheTargetLeftOfNineJumpsItToTheNewLeftLimit) {
  // The target stands exactly on 9, which still counts as left and makes it jump.
  ViewButton& view = Make(-30.0F, 30.0F, 9.0F);
  view.OnPointerDown();
  // Read without a frame in between, so the jump has to be immediate and not a tween.
  EXPECT_FLOAT_EQ(target->GetTransform().Position().x, -21.0F);
  EXPECT_FLOAT_EQ(target->GetTransform().Position().y, 1.5F) << "at the rig's height";
  view.PanToMax();
  // The pan goes to the limit now in force, 21, not to the field's own 30.
  EXPECT_FLOAT_EQ(target->GetTransform().Position().x, 21.0F);
}

TEST_F(ViewButtonTest, AFieldNarrowerThanTheZoomedOutViewGivesItsMiddleAsTheOnePlace) {
  ViewButton& view = Make(-4.0F, 10.0F, 20.0F);
  view.OnPointerDown();
  view.OnPointerUp();
  // Narrowing by nine would give 5 on the left and 1 on the right, which cross, so both become the
  // middle, (-4 + 10) / 2 = 3. Zooming in brings back the stored -4 and 10; widening 3 by nine
  // would give -6 and 12 instead.
  const std::vector<std::pair<float, float>> expected{{3.0F, 3.0F}, {-4.0F, 10.0F}};
  EXPECT_EQ(told, expected);
}

}  // namespace
}  // namespace Varnhold::UI
