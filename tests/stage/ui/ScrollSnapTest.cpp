// Placing a scroll view's content from code: the normalised position both ways (also through a
// scaled pane between viewport and content), and the anchored position that brings a section of
// the page into view, as the shop's jumps use it.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "stage/ui/ScrollRect.h"
#include "stage/ui/ScrollSnap.h"

namespace stage {
namespace {

using namespace testing;

// A 400 x 200 viewport at the screen's centre (x 200..600) over a 1200-unit-wide page whose left
// edge sits at the viewport's left edge at anchored x 0.
class ScrollSnapTest : public CanvasTest {
 protected:
  ScrollSnapTest() {
    viewport_ = &RectTransform::Create("viewport", canvas_.GetObject());
    viewport_->SetSizeDelta({400, 200});
    viewport_->GetObject().AddComponent<Image>().SetColor(kGrey);  // takes the drags
    scroll_ = &viewport_->GetObject().AddComponent<ScrollRect>();
    scroll_->SetVertical(false);
    content_ = &Page(viewport_->GetObject(), 1200.0F);
    scroll_->SetContent(content_);
    Frame();
  }

  static RectTransform& Page(Object& parent, float width) {
    RectTransform& page = RectTransform::Create("content", parent);
    page.SetAnchors({0, 0}, {0, 1});
    page.SetPivot({0, 0.5F});
    page.SetSizeDelta({width, 0});
    return page;
  }
  // A section marker on the page: centred pivot, `left` units from the page's left edge.
  RectTransform& Section(const char* name, float left, float width) {
    RectTransform& section = RectTransform::Create(name, content_->GetObject());
    section.SetAnchors({0, 0.5F}, {0, 0.5F});
    section.SetSizeDelta({width, 100});
    section.SetAnchoredPosition({left + width * 0.5F, 0});
    return section;
  }

  RectTransform* viewport_ = nullptr;
  ScrollRect* scroll_ = nullptr;
  RectTransform* content_ = nullptr;
};

TEST_F(ScrollSnapTest, NormalizedPositionReadsAndPlacesTheContent) {
  struct Case {
    float anchoredX;
    float normalized;
  };
  for (const Case c : {Case{0.0F, 0.0F}, Case{-400.0F, 0.5F}, Case{-800.0F, 1.0F}, Case{-200.0F, 0.25F}}) {
    content_->SetAnchoredPosition({c.anchoredX, 0});
    EXPECT_NEAR(NormalizedPosition(*scroll_).x, c.normalized, 1e-4F) << c.anchoredX;
    EXPECT_EQ(NormalizedPosition(*scroll_).y, 0.0F) << "nothing hidden vertically";
    content_->SetAnchoredPosition({123.0F, 0});
    SetNormalizedPosition(*scroll_, {c.normalized, 0.7F});
    EXPECT_NEAR(content_->AnchoredPosition().x, c.anchoredX, 1e-3F) << c.normalized;
    EXPECT_EQ(content_->AnchoredPosition().y, 0.0F) << "the view does not scroll vertically";
  }
}

TEST_F(ScrollSnapTest, PlacingStopsInertia) {
  Drag({500, 300}, {300, 300}, 4);
  ASSERT_LT(scroll_->Velocity().x, 0.0F);
  SetNormalizedPosition(*scroll_, {0.5F, 0.0F});
  EXPECT_EQ(scroll_->Velocity().x, 0.0F);
  Frames(5);
  EXPECT_NEAR(content_->AnchoredPosition().x, -400.0F, 1e-3F);
}

TEST_F(ScrollSnapTest, NormalizedPositionThroughAScaledPane) {
  // The page sits in a pane at half scale: 600 viewport units wide, 200 of them hidden.
  RectTransform& pane = RectTransform::Create("pane", viewport_->GetObject());
  pane.SetSizeDelta({400, 200});
  pane.SetLocalScale({0.5F, 0.5F, 1.0F});
  RectTransform& page = Page(pane.GetObject(), 1200.0F);
  scroll_->SetContent(&page);
  scroll_->SetMovement(ScrollRect::MovementType::Unrestricted);
  EXPECT_NEAR(NormalizedPosition(*scroll_).x, -0.5F, 1e-4F) << "the page starts inside the viewport";
  SetNormalizedPosition(*scroll_, {1.0F, 0.0F});
  EXPECT_NEAR(page.AnchoredPosition().x, -600.0F, 1e-3F) << "in the pane's units";
  EXPECT_NEAR(NormalizedPosition(*scroll_).x, 1.0F, 1e-4F);
}

TEST_F(ScrollSnapTest, AnchoredPositionToShowLinesTheSectionUpWithTheViewport) {
  RectTransform& gems = Section("gemsTarget", 0.0F, 300.0F);
  RectTransform& coins = Section("coinsTarget", 600.0F, 300.0F);
  content_->SetAnchoredPosition({-300.0F, 0});
  const Vector2 toCoins = AnchoredPositionToShow(*scroll_, coins);
  EXPECT_NEAR(toCoins.x, -600.0F, 1e-3F);
  EXPECT_EQ(toCoins.y, 0.0F);
  content_->SetAnchoredPosition({-50.0F, 0});
  EXPECT_NEAR(AnchoredPositionToShow(*scroll_, coins).x, -600.0F, 1e-3F) << "wherever the page is now";
  EXPECT_NEAR(AnchoredPositionToShow(*scroll_, gems).x, 0.0F, 1e-3F);

  scroll_->SetContentAnchoredPosition(toCoins);
  Frame();
  EXPECT_NEAR(coins.ScreenRect().x, 200.0F, 0.01F) << "the section's left edge at the viewport's";
}

}  // namespace
}  // namespace stage
