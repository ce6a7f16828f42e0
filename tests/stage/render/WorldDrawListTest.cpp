/*
 * Checks the order in which world objects are drawn and how layer names turn into the numbers used
 * for sorting. Drawables are submitted with a sort key, and Draw then calls them in sorted order
 * and empties the list. Small recording drawables write their names into one shared vector, so the
 * resulting order can be compared as a whole.
 */
#include "stage/render/WorldDrawList.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "stage/base/Log.h"
#include "stage/render/Camera2D.h"
#include "stage/render/NullBackend.h"
#include "stage/render/Renderer.h"
#include "stage/render/SortingLayers.h"

namespace stage {
namespace {

// Holds a reference to the vector, which must therefore outlive the recorder.
class Recorder final : public IWorldDrawable {
 public:
  Recorder(std::string name, std::vector<std::string>& drawn) : name_(std::move(name)), drawn_(drawn) {}
  void Draw(Renderer&, const Camera2D&) const override { drawn_.push_back(name_); }

 private:
  std::string name_;
  std::vector<std::string>& drawn_;
};

TEST(WorldDrawListTest, DrawsByLayerThenOrderThenFarthestFirstThenSubmission) {
  Renderer renderer(std::make_unique<NullBackend>(32, 32));
  const Camera2D camera;
  std::vector<std::string> drawn;
  struct Entry {
    const char* name;
    SortKey key;
  };
  // The keys hold layer, order and depth, and an earlier value outweighs the later ones. So ui-ish
  // comes last despite order -5, background first despite order 100, and order-2 follows near
  // although its depth of 99 is the greatest. Equal keys keep the order of submission.
  const std::vector<Entry> entries{
      {"ui-ish", {3, -5, 0.0F}},        {"far", {1, 0, 10.0F}},       {"near", {1, 0, -1.0F}},
      {"tie-first", {1, 0, 0.0F}},      {"tie-second", {1, 0, 0.0F}}, {"order-2", {1, 2, 99.0F}},
      {"background", {0, 100, -50.0F}},
  };
  std::vector<std::unique_ptr<Recorder>> recorders;
  WorldDrawList list;
  for (const Entry& entry : entries) {
    // The list refers to the recorders until Draw, so they are allocated singly; growth of the
    // vector then moves the pointers and not the objects.
    recorders.push_back(std::make_unique<Recorder>(entry.name, drawn));
    list.Submit(entry.key, *recorders.back());
  }
  list.Draw(renderer, camera);
  EXPECT_EQ(drawn,
            (std::vector<std::string>{"background", "far", "tie-first", "tie-second", "near", "order-2", "ui-ish"}));
  EXPECT_EQ(list.Size(), 0U) << "a frame's list starts empty again";
}

TEST(SortingLayersTest, NamesSortInDefinitionOrderAndUnknownNamesAsDefault) {
  SortingLayers layers;
  layers.Define({"Background", "Units", "Default", "Effects"});
  EXPECT_LT(layers.IndexOf("Background"), layers.IndexOf("Units"));
  EXPECT_LT(layers.IndexOf("Default"), layers.IndexOf("Effects"));
  EXPECT_EQ(layers.IndexOf(""), layers.IndexOf("Default"));
  ScopedLogCapture log;
  EXPECT_EQ(layers.IndexOf("Nope"), layers.IndexOf("Default"));
  (void)layers.IndexOf("Nope");
  // Two lookups of the same unknown name give one warning.
  EXPECT_EQ(log.Sink().Count("Unknown sorting layer Nope"), 1U);
  layers.Define({"Top"});
  // A new definition replaces the old one, and a Default it does not name is placed at index 0.
  EXPECT_EQ(layers.IndexOf("Default"), 0) << "Default is always there";
}

}  // namespace
}  // namespace stage
