// The battle scene's pool of floating damage numbers: copies of one text template, made at start
// and reused, growing only when every copy is in flight. One pool is current at a time.
#pragma once

#include <vector>

#include "stage/core/Component.h"
#include "stage/core/Handle.h"
#include "stage/core/Vector.h"
#include "stage/render/TextMesh.h"

namespace Engine::UI {

class DamageTextPool final : public stage::ComponentOf<DamageTextPool> {
 public:
  // The current pool; null when the scene has none (a number is then not shown).
  [[nodiscard]] static DamageTextPool* Instance();

  // Set on the scene object before it starts.
  void SetPrefab(const stage::TextMesh* prefab) { prefab_ = prefab; }
  void SetAmount(int amount) { amount_ = amount; }
  void SetPopulateOnStart(bool populate) { populateOnStart_ = populate; }
  void SetGrowOverAmount(bool grow) { growOverAmount_ = grow; }

  // A free copy moved to the world position and shown; null when none is free and the pool may not grow.
  [[nodiscard]] stage::TextMesh* Instantiate(stage::Vector3 position);
  // Hidden again with its alpha back at 1.
  void ReturnObject(stage::TextMesh& text);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  stage::TextMesh* MakeCopy();

  // A template outside the scene; it outlives the pool.
  const stage::TextMesh* prefab_ = nullptr;
  int amount_ = 0;
  bool populateOnStart_ = true;
  bool growOverAmount_ = true;
  std::vector<stage::Handle<stage::TextMesh>> pool_;
};

}  // namespace Engine::UI
