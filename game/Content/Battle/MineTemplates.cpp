#include "Content/Battle/MineTemplates.h"

#include "Content/Battle/EntityParts.h"
#include "Content/Battle/MeshBuilder.h"
#include "Engine/Entities/Mine.h"
#include "stage/core/Object.h"
#include "stage/core/Templates.h"
#include "stage/core/Transform.h"

namespace Content {
namespace {

using stage::Color;

// A heap of nuggets standing on the pile's origin, so that scaling it shrinks it into the ground.
void DrawGoldPile(MeshBuilder& mesh) {
  const Color deep = Color::FromBytes(196, 132, 24);
  const Color gold = Color::FromBytes(246, 192, 52);
  const Color shine = Color::FromBytes(255, 240, 170);
  mesh.Ellipse({0.0F, 0.18F}, {0.62F, 0.22F}, deep, 20);
  const stage::Vector2 nuggets[] = {{-0.38F, 0.22F}, {-0.12F, 0.3F}, {0.16F, 0.26F}, {0.4F, 0.2F},
                                    {-0.22F, 0.46F}, {0.06F, 0.5F},  {0.28F, 0.42F}, {-0.04F, 0.68F}};
  for (const stage::Vector2 at : nuggets) {
    mesh.Ellipse(at, {0.15F, 0.12F}, gold, 12);
    mesh.Ellipse({at.x - 0.04F, at.y + 0.04F}, {0.05F, 0.035F}, shine, 8);
  }
}

void BuildMine(stage::Object& root, bool fromAlly) {
  auto& mine = root.AddComponent<Engine::Entities::Mine>();
  mine.SetIsFromAlly(fromAlly);
  // A trigger: miners walk into it to dig and nobody is stopped by it.
  AddPhysicsBody(root, {2.2F, 1.2F}, 0.0F, true);
  AddSkeleton(root, "Mine");
  MeshBuilder pile;
  DrawGoldPile(pile);
  stage::Object& gold = pile.AddTo(root, "Gold", 1);
  gold.GetTransform().SetLocalPosition({0.15F, 0.05F, 0.0F});
  mine.SetGold(&gold);
}

}  // namespace

void RegisterMineTemplates() {
  stage::Templates::Register(kMineTemplate, [](stage::Object& root) { BuildMine(root, false); });
  stage::Templates::Register(kAllyMineTemplate, [](stage::Object& root) { BuildMine(root, true); });
}

}  // namespace Content
