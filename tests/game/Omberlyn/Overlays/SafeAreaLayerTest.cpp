/*
 * Checks how SafeAreaLayer turns a device's safe area in pixels into the anchors of the panel it
 * sits on. FitPanel starts a screen of a given size, overrides its safe area and adds the layer to
 * a fresh panel; the tests then read the anchors, the stored rectangle or the log. A table covers
 * cut-outs, mirroring and switched-off axes, and single tests cover later changes and an object
 * that has no RectTransform.
 */
#include "Omberlyn/Overlays/SafeAreaLayer.h"

#include <gtest/gtest.h>

#include <string>

#include "stage/ui/RectTransform.h"
#include "stage/ui/UiFixture.h"

namespace Omberlyn::test {
namespace {

using Options = SafeAreaLayer::Options;

struct SafeAreaCase {
  // Used as the suffix of the generated test's name, so it has to be unique in the table and made
  // of characters gtest accepts there.
  std::string name;
  int screenWidthPx;
  int screenHeightPx;
  stage::RectF deviceSafeAreaPx;  // y down, as the device reports it
  Options options;
  stage::Vector2 anchorMin;
  stage::Vector2 anchorMax;
};

class SafeAreaLayerTest : public stage::testing::UiTest {
 protected:
  // A panel under a root canvas of a screen with this safe area.
  SafeAreaLayer& FitPanel(int widthPx, int heightPx, const stage::RectF& safeAreaPx, const Options& options) {
    Start(widthPx, heightPx);
    // The override has to be in place before the layer is added, since a later change of the safe
    // area alone does not move the anchors.
    ui_->SetSafeAreaOverride(safeAreaPx);
    stage::Canvas& canvas = MakeCanvas("Canvas");
    stage::RectTransform& panel = stage::RectTransform::Create("Panel", canvas.GetObject());
    return panel.GetObject().AddComponent<SafeAreaLayer>(options);
  }
  [[nodiscard]] static stage::RectTransform& Panel(const SafeAreaLayer& layer) {
    return *layer.GetObject().GetComponent<stage::RectTransform>();
  }
};

// Wide enough for the rounded table values: 100 / 2200 is 0.0454545..., written as 0.04545, which
// is off by about 0.000005.
constexpr float kTolerance = 1e-4F;

class SafeAreaTableTest : public SafeAreaLayerTest, public ::testing::WithParamInterface<SafeAreaCase> {};

TEST_P(SafeAreaTableTest, AnchorsFollowTheSafeArea) {
  const SafeAreaCase& c = GetParam();
  const SafeAreaLayer& layer = FitPanel(c.screenWidthPx, c.screenHeightPx, c.deviceSafeAreaPx, c.options);
  const stage::RectTransform& panel = Panel(layer);
  EXPECT_NEAR(panel.AnchorMin().x, c.anchorMin.x, kTolerance);
  EXPECT_NEAR(panel.AnchorMin().y, c.anchorMin.y, kTolerance);
  EXPECT_NEAR(panel.AnchorMax().x, c.anchorMax.x, kTolerance);
  EXPECT_NEAR(panel.AnchorMax().y, c.anchorMax.y, kTolerance);
}

// Rectangles are x, y, width, height with y down, while anchors are fractions with y up. For
// TopInsetLargerThanBottom the lower edge is 2200 - (100 + 2050) = 50 and the upper edge 2200 -
// 100 = 2100. Mirroring compares the side insets, 80 on the left and 2160 - (80 + 1960) = 120 on
// the right, and uses 120 on both sides, which gives 120 to 2040. An axis that does not conform
// spans 0 to 1.
INSTANTIATE_TEST_SUITE_P(
    Screens, SafeAreaTableTest,
    ::testing::Values(
        SafeAreaCase{"SymmetricNotchAndBar", 1080, 2200, {0, 100, 1080, 2000}, {}, {0, 0.04545F}, {1, 0.95455F}},
        // 100 px cut at the top, 50 px at the bottom: anchors count from the bottom.
        SafeAreaCase{"TopInsetLargerThanBottom", 1080, 2200, {0, 100, 1080, 2050}, {}, {0, 50.0F / 2200},
                     {1, 2100.0F / 2200}},
        SafeAreaCase{"UnmirroredSideInsets", 2160, 1080, {80, 0, 1960, 1080}, {}, {80.0F / 2160, 0},
                     {2040.0F / 2160, 1}},
        SafeAreaCase{"MirroredSideInsetsTakeTheLarger", 2160, 1080, {80, 0, 1960, 1080}, {.mirrorEnabled = true},
                     {120.0F / 2160, 0}, {2040.0F / 2160, 1}},
        SafeAreaCase{"NotConformingHorizontally", 2160, 1080, {80, 30, 1960, 1000}, {.conformX = false},
                     {0, 50.0F / 1080}, {1, 1050.0F / 1080}},
        SafeAreaCase{"NotConformingVertically", 1080, 2200, {20, 100, 1040, 2000}, {.conformY = false},
                     {20.0F / 1080, 0}, {1060.0F / 1080, 1}}),
    [](const ::testing::TestParamInfo<SafeAreaCase>& info) { return info.param.name; });

TEST_F(SafeAreaLayerTest, MirroredAreaIsStoredAndLogged) {
  const SafeAreaLayer& layer =
      FitPanel(2160, 1080, {80, 0, 1960, 1080}, {.mirrorEnabled = true, .logEnabled = true});
  // The stored rectangle is the mirrored one, not the device's: 120 px off both sides leaves 2160
  // - 240 = 1920.
  EXPECT_EQ(layer.LastSafeArea(), (stage::RectF{120, 0, 1920, 1080}));
  EXPECT_TRUE(log_.Sink().Contains(
      "New safe area applied to Panel: x=120, y=0, w=1920, h=1080 on full extents w=2160, h=1080"));
}

TEST_F(SafeAreaLayerTest, ChangeOfTheSafeAreaAloneIsNotNoticed) {
  const SafeAreaLayer& layer = FitPanel(1080, 2200, {0, 100, 1080, 2000}, {});
  ui_->SetSafeAreaOverride(stage::RectF{0, 0, 1080, 2200});
  Frames(3);
  // Had the layer followed the new full-screen area, the lower anchor would now be 0.
  EXPECT_NEAR(Panel(layer).AnchorMin().y, 0.04545F, kTolerance);
}

TEST_F(SafeAreaLayerTest, ObjectWithoutRectTransformIsReportedAndDestroyed) {
  stage::Object& plain = stage::Object::Create("Plain");
  plain.AddComponent<SafeAreaLayer>();
  EXPECT_TRUE(log_.Sink().Contains("Cannot apply safe area - no RectTransform found on Plain"));
  // Checked before the next frame, because `plain` must not be touched once the requested
  // destruction has been carried out.
  EXPECT_TRUE(plain.DestroyRequested());
  Frame();
}

}  // namespace
}  // namespace Omberlyn::test
