// The base of the components that draw in the world (sprites, shapes, texts, particles): a
// sorting layer by name and an order in it; while enabled they are collected by every frame.
#pragma once

#include <string>

#include "stage/base/Event.h"
#include "stage/core/Component.h"
#include "stage/render/WorldDrawList.h"

namespace stage {

class SortingLayers;

class WorldRenderer : public Component {
 public:
  [[nodiscard]] const std::string& SortingLayerName() const { return sortingLayerName_; }
  void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
  [[nodiscard]] int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  // Every enabled world renderer, called once per rendered frame.
  [[nodiscard]] static Event<WorldDrawList&, const SortingLayers&>& Registry();

 protected:
  WorldRenderer() = default;
  WorldRenderer(const WorldRenderer&) = default;

  // Derived classes that need an enable hook call this one too.
  void OnEnable() override;
  virtual void Submit(WorldDrawList& list, const SortingLayers& layers) = 0;

  [[nodiscard]] SortKey KeyFor(const SortingLayers& layers) const;
  // The object's world position, depth, rotation and scale.
  [[nodiscard]] WorldPose Pose() const;

 private:
  std::string sortingLayerName_ = "Default";
  int sortingOrder_ = 0;
};

}  // namespace stage
