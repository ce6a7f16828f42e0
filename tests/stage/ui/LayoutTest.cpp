// The layout pass: layout groups arrange active children in order (and at once on request),
// aspect-ratio fitters size their rectangles, the safe area fits a panel and reports it.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "stage/ui/AspectRatioFitter.h"
#include "stage/ui/HorizontalLayoutGroup.h"
#include "stage/ui/SafeArea.h"
#include "stage/ui/UiLayout.h"
#include "stage/ui/VerticalLayoutGroup.h"

namespace stage {
namespace {

using namespace testing;

class LayoutTest : public CanvasTest {
 protected:
  // Anchors and pivot at the top left put the row's corner on the screen's origin, so the
  // ScreenRect of a child equals its offset within the row.
  RectTransform& Row(Vector2 size) {
    RectTransform& row = RectTransform::Create("row", canvas_.GetObject());
    row.SetAnchors({0, 1}, {0, 1});
    row.SetPivot({0, 1});
    row.SetSizeDelta(size);
    return row;
  }
};

TEST_F(LayoutTest, HorizontalGroupPlacesActiveChildrenWithPaddingAndSpacing) {
  RectTransform& row = Row({500, 100});
  auto& group = row.GetObject().AddComponent<HorizontalLayoutGroup>();
  group.SetPadding({10, 0, 5, 0});
  group.SetSpacing(20);
  Image& a = Box(row.GetObject(), "a", {}, {50, 30}, kRed);
  Image& hidden = Box(row.GetObject(), "hidden", {}, {50, 30}, kRed);
  Image& b = Box(row.GetObject(), "b", {}, {80, 40}, kRed);
  hidden.GetObject().SetActive(false);
  // Arranges the row at once, so the positions can be read without running a frame.
  UiLayout::RebuildLayoutNow(row);
  EXPECT_EQ(a.Rect()->ScreenRect(), (RectF{10, 5, 50, 30}));
  // The left padding of 10, a's width of 50 and the spacing of 20 give x = 80. The hidden child
  // takes up neither width nor spacing.
  EXPECT_EQ(b.Rect()->ScreenRect(), (RectF{80, 5, 80, 40}));

  hidden.GetObject().SetActive(true);
  Frame();
  // Once shown, the middle child adds its 50 and another 20, which moves b from 80 to 150.
  EXPECT_EQ(b.Rect()->ScreenRect(), (RectF{150, 5, 80, 40})) << "arranged again on change";
}

TEST_F(LayoutTest, VerticalGroupCentresItsColumn) {
  RectTransform& column = Row({200, 300});
  auto& group = column.GetObject().AddComponent<VerticalLayoutGroup>();
  group.SetChildAlignment(TextAnchor::MiddleCenter);
  group.SetSpacing(10);
  Image& a = Box(column.GetObject(), "a", {}, {100, 40}, kRed);
  Image& b = Box(column.GetObject(), "b", {}, {60, 60}, kRed);
  UiLayout::RebuildLayoutNow(column);
  // 110 units of children in 300: 95 free above.
  EXPECT_EQ(a.Rect()->ScreenRect(), (RectF{50, 95, 100, 40}));
  // b follows a at 95 + 40 + 10 = 145. Each child is centred by its own width: (200 - 60) / 2 = 70
  // here and 50 for a.
  EXPECT_EQ(b.Rect()->ScreenRect(), (RectF{70, 145, 60, 60}));
}

TEST_F(LayoutTest, AspectRatioFitterModes) {
  struct Case {
    AspectRatioFitter::AspectMode mode;
    Vector2 expected;
  };
  // At ratio 2 the first two modes keep one side of the 200 by 50 rectangle: 200 / 2 = 100 and 50
  // * 2 = 100. The others use the 800 by 600 parent: the full width fits with height 400, while
  // covering it takes the full height and width 1200.
  const Case cases[] = {
      {AspectRatioFitter::AspectMode::WidthControlsHeight, {200, 100}},
      {AspectRatioFitter::AspectMode::HeightControlsWidth, {100, 50}},
      {AspectRatioFitter::AspectMode::FitInParent, {800, 400}},
      {AspectRatioFitter::AspectMode::EnvelopeParent, {1200, 600}},
  };
  for (const Case& c : cases) {
    RectTransform& rect = RectTransform::Create("fitted", canvas_.GetObject());
    rect.SetSizeDelta({200, 50});
    auto& fitter = rect.GetObject().AddComponent<AspectRatioFitter>();
    fitter.SetAspectRatio(2.0F);
    fitter.SetMode(c.mode);
    // No frame runs before this, so setting the mode must resize the rectangle immediately.
    EXPECT_EQ(rect.Size(), c.expected) << static_cast<int>(c.mode);
  }
}

TEST_F(LayoutTest, SafeAreaFitsThePanelAndReportsEachChange) {
  ui_->SetSafeAreaOverride(RectF{40, 0, 720, 570});
  RectTransform& panel = RectTransform::Create("SafeArea", canvas_.GetObject());
  int applied = 0;
  auto& safeArea = panel.GetObject().AddComponent<SafeArea>();
  safeArea.onApplied.Connect([&applied] { ++applied; });
  // The second frame sees the same area and must not report it again, hence one call.
  Frames(2);
  EXPECT_EQ(panel.ScreenRect(), (RectF{40, 0, 720, 570}));
  EXPECT_EQ(applied, 1);
  // Clearing the override brings back the full screen, which counts as a change and is reported
  // once.
  ui_->SetSafeAreaOverride(std::nullopt);
  Frames(2);
  EXPECT_EQ(panel.ScreenRect(), (RectF{0, 0, 800, 600}));
  EXPECT_EQ(applied, 2);
}

}  // namespace
}  // namespace stage
