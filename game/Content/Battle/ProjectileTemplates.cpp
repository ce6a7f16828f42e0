#include "Content/Battle/ProjectileTemplates.h"

#include <string>

#include "Content/Battle/BattleArt.h"
#include "Content/Battle/EntityParts.h"
#include "Content/Battle/MeshBuilder.h"
#include "Engine/Components/ArrowMove.h"
#include "Engine/Components/CastDamageDealer.h"
#include "Engine/Components/FactionComponent.h"
#include "Engine/Components/HealerDamageDealer.h"
#include "Engine/Components/InstantDamageDealer.h"
#include "Engine/Components/MagicDamageDealer.h"
#include "Engine/Components/Poolable.h"
#include "Engine/Components/Shootable.h"
#include "Engine/Components/Updater.h"
#include "Engine/Entities/Arrow.h"
#include "Engine/Entities/Healee.h"
#include "Engine/Entities/Magic.h"
#include "Engine/Entities/Ray.h"
#include "Engine/Entities/Statue.h"
#include "Engine/Strategy/Weapon/UnitWeapons.h"
#include "stage/core/Object.h"
#include "stage/core/Templates.h"
#include "stage/core/Transform.h"
#include "stage/render/SpriteRenderer.h"

namespace Content {
namespace {

using stage::Color;

// Shots fly over the units.
constexpr int kShotOrder = 10;

// The side, the pool and the update hooks every pooled shot starts with; the entity class comes
// after the updater because it hooks into it when created.
template <typename Shot>
void AddShotBase(stage::Object& root, const char* poolId) {
  root.AddComponent<Engine::Components::Updater>();
  root.AddComponent<Engine::Components::FactionComponent>();
  root.AddComponent<Shot>();
  root.AddComponent<Engine::Components::Poolable>(poolId);
}

// An arrow pointing along +x: iron head, wooden shaft, two feathers.
void DrawArrow(stage::Object& root) {
  MeshBuilder mesh;
  const Color wood = Color::FromBytes(150, 104, 58);
  const Color iron = Color::FromBytes(196, 200, 210);
  const Color feather = Color::FromBytes(236, 232, 220);
  mesh.Bar({-0.42F, 0.0F}, {0.34F, 0.0F}, 0.045F, wood);
  mesh.Triangle({0.3F, 0.07F}, {0.48F, 0.0F}, {0.3F, -0.07F}, iron);
  mesh.Triangle({-0.44F, 0.0F}, {-0.3F, 0.0F}, {-0.4F, 0.09F}, feather);
  mesh.Triangle({-0.44F, 0.0F}, {-0.3F, 0.0F}, {-0.4F, -0.09F}, feather);
  mesh.AddTo(root, "Body", kShotOrder);
}

void BuildArrow(stage::Object& root) {
  AddShotBase<Engine::Entities::Arrow>(root, "Arrow");
  root.AddComponent<Engine::Components::InstantDamageDealer>();
  root.AddComponent<Engine::Components::Shootable>();
  // Dynamic while it flies (the flight sets its velocity and gravity), a trigger so it passes
  // through what it does not hit.
  AddPhysicsBody(root, {0.5F, 0.12F}, -0.06F, true, stage::BodyType::Dynamic);
  root.AddComponent<Engine::Components::ArrowMove>();
  DrawArrow(root);
}

void BuildMagic(stage::Object& root) {
  AddShotBase<Engine::Entities::Magic>(root, "Magic");
  root.AddComponent<Engine::Components::MagicDamageDealer>();
  AddSkeleton(root, "MagicEffect");
}

void BuildHealee(stage::Object& root) {
  AddShotBase<Engine::Entities::Healee>(root, "Healee");
  root.AddComponent<Engine::Components::HealerDamageDealer>();
  AddSkeleton(root, "HealingEffect");
}

// The beam runs along the ray's local y: the shaft is a sprite turned a quarter so that its width
// (which the ray sets to its length) lies along y, the head a glow at the far end.
void BuildLaserRay(stage::Object& root) {
  PaintBattleTextures();
  AddShotBase<Engine::Entities::Ray>(root, "LaserRay");
  root.AddComponent<Engine::Components::CastDamageDealer>();
  root.AddComponent<Engine::Components::Shootable>();
  AddPhysicsBody(root, {0.3F, kLaserMaxLength}, 0.0F, true);

  stage::Object& body = root.AddChild("Body");
  body.GetTransform().SetLocalEulerAngles({0.0F, 0.0F, 90.0F});
  auto& shaft = body.AddComponent<stage::SpriteRenderer>();
  shaft.SetSprite(kLaserBodySprite);
  shaft.SetSize(stage::Vector2{kLaserMaxLength, 0.3F});
  shaft.SetSortingOrder(kShotOrder);
  stage::Object& head = root.AddChild("Head");
  auto& glow = head.AddComponent<stage::SpriteRenderer>();
  glow.SetSprite(kLaserHeadSprite);
  glow.SetSize(stage::Vector2{0.9F, 0.9F});
  glow.SetSortingOrder(kShotOrder + 1);

  auto& ray = *root.GetComponent<Engine::Entities::Ray>();
  ray.SetBody(&body);
  ray.SetHead(&head);
  ray.SetMaxLength(kLaserMaxLength);
}

}  // namespace

void RegisterProjectileTemplates() {
  stage::Templates::Register(Engine::Strategy::Weapon::kArrowTemplate, BuildArrow);
  stage::Templates::Register(Engine::Strategy::Weapon::kMagicTemplate, BuildMagic);
  stage::Templates::Register(Engine::Strategy::Weapon::kHealeeTemplate, BuildHealee);
  stage::Templates::Register(Engine::Entities::Statue::kLaserRayTemplate, BuildLaserRay);
}

}  // namespace Content
