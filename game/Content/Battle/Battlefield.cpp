/*
 * Assembles whole battlefields under a root object and wires their parts into a LevelView
 * component, which the rest of the battle reads. BattlefieldDef picks the variant, and one set of
 * distances serves both sides because SideX mirrors it for the enemy. RegisterBattlefieldTemplates
 * stores the level builders under template paths, AssignBattlefieldTemplates copies handles to the
 * registered ones into the prefab manager, and BattlefieldTemplate maps a mode to a path.
 * Registration has to come before assignment, or the handles stay empty.
 */
#include "Content/Battle/Battlefield.h"

#include <string>

#include "Content/Battle/EnemyControlTemplates.h"
#include "Content/Battle/MineTemplates.h"
#include "Content/Battle/StatueTemplates.h"
#include "Content/LaunchArt.h"
#include "Engine/Components/AmbushSpot.h"
#include "Engine/Components/Boostable.h"
#include "Engine/Components/CollisionDetector.h"
#include "Engine/Components/Creating.h"
#include "Engine/Components/DamageReceiver.h"
#include "Engine/Components/FactionComponent.h"
#include "Engine/Components/GoldSpawnable.h"
#include "Engine/Components/Health.h"
#include "Engine/Components/Shootable.h"
#include "Engine/Components/StatueDropper.h"
#include "Engine/Components/Updater.h"
#include "Engine/Entities/Base.h"
#include "Engine/Entities/BoosterControl.h"
#include "Engine/Entities/Creator.h"
#include "Engine/Entities/Ghost.h"
#include "Engine/Entities/Mine.h"
#include "Engine/Entities/RearArea.h"
#include "Engine/Entities/Statue.h"
#include "Varnhold/Manager/Scenes/PrefabManager.h"
#include "Varnhold/Pvp/Battle/MovePvp.h"
#include "Varnhold/Pvp/Battle/LevelViewPvp.h"
#include "Varnhold/UI/Battle/LevelView.h"
#include "Varnhold/UI/Tutorial/LevelViewTutorial.h"
#include "stage/core/Object.h"
#include "stage/core/Templates.h"
#include "stage/physics/BoxCollider2D.h"
#include "stage/physics/Rigidbody2D.h"
#include "stage/ui/Image.h"
#include "stage/ui/Text.h"
#include "stage/render/Shape.h"
#include "stage/render/TextMesh.h"

namespace Content {

namespace {

using Engine::Entities::FactionType;
using stage::Color;
using Art::Shaped;
using stage::Shape;

// Distances from a side's own statue, toward the middle of the field.
// Units appear just behind their statue; the enemy's spawn point is the field's length as the
// camera's pan limit reads it, so the enemy statue is still on screen at the far end.
constexpr float kStatueX = 3.0F;
constexpr float kSpawnX = 1.0F;
constexpr float kTowerX = 4.5F;
// The base line runs through the statue: a statue behind it would be no target, and attackers
// touching the base zone before the statue is in reach turn back without striking it.
constexpr float kBaseX = kStatueX;
constexpr float kDefenseX = 9.0F;
constexpr float kFirstMineX = 11.0F;
constexpr float kMineSpacing = 2.5F;
constexpr float kLaneY = 1.5F;
// Income of a statue: int(seconds) x amount gold every period.
constexpr float kStatueIncomeSeconds = 2.0F;
constexpr int kStatueIncomeAmount = 2;

constexpr Color kStone{0.55F, 0.52F, 0.50F, 1.0F};
constexpr Color kStoneDark{0.32F, 0.30F, 0.31F, 1.0F};
constexpr Color kAlly{0.26F, 0.52F, 0.96F, 1.0F};
constexpr Color kEnemy{0.91F, 0.26F, 0.21F, 1.0F};
constexpr Color kGoldOre{0.98F, 0.78F, 0.26F, 1.0F};
constexpr Color kRock{0.36F, 0.30F, 0.26F, 1.0F};

// Where a side's point at `fromStatue` stands on the field.
float SideX(FactionType side, float fromStatue, float length) {
  // The distance counts from the side's own end of the field. With length 44, a value of 3 gives 3
  // for the ally and 41 for the enemy; a negative value lies outside the field, so -1.5 gives 45.5
  // for the enemy.
  return side == FactionType::Ally ? fromStatue : length - fromStatue;
}

// Adds a bare child at a point in the root's local space; a caller that gives no height gets the
// lane's 1.5.
stage::Object& Anchor(stage::Object& root, std::string name, float x, float y = kLaneY) {
  stage::Object& anchor = root.AddChild(std::move(name));
  anchor.GetTransform().SetLocalPosition({x, y, 0.0F});
  return anchor;
}

// A trigger the units walk into, on a static body, whose contacts reach the world's listeners.
void Trigger(stage::Object& object, float width, float height) {
  // The body is static because these zones stay where they are put; the detector is added after
  // the collider whose contacts it reports.
  object.AddComponent<stage::Rigidbody2D>(stage::BodyType::Static);
  object.AddComponent<stage::BoxCollider2D>(b2Vec2{width, height}, true);
  object.AddComponent<Engine::Components::CollisionDetector>();
}

void StatueArt(stage::Object& statue, const Color& side, float facing) {
  Shaped(statue, "Plinth", Shape::Rectangle({2.2F, 0.8F}), kStoneDark, {0.0F, 0.4F, 0.0F}, -20);
  Shaped(statue, "Body", Shape::Polygon({{-0.6F, 0.8F}, {0.6F, 0.8F}, {0.45F, 3.2F}, {-0.45F, 3.2F}}), kStone,
         {0.0F, 0.0F, 0.0F}, -19);
  Shaped(statue, "Head", Shape::Circle(0.42F, 24), kStone, {0.0F, 3.6F, 0.0F}, -19);
  Shaped(statue, "Shield", Shape::Circle(0.45F, 24), side, {0.45F * facing, 2.0F, 0.0F}, -18);
  Shaped(statue, "Spear", Shape::Rectangle({0.12F, 4.2F}), kStoneDark, {-0.7F * facing, 2.6F, 0.0F}, -18);
}

// A copy of content's template under the battlefield, at the point; null when it is not registered.
stage::Object* CopyOf(const char* path, stage::Object& root, std::string name, float x, float y) {
  // The registry is asked first, so a missing template is an ordinary result: the callers then
  // build the object from plain shapes.
  if (!stage::Templates::Contains(path)) return nullptr;
  const stage::Object* prefab = stage::Templates::Load(path);
  if (prefab == nullptr) return nullptr;
  stage::Object& copy = stage::Object::Instantiate(*prefab, &root);
  copy.SetName(std::move(name));
  // Set after instantiation, so the position is relative to the battlefield root and replaces the
  // template's own.
  copy.GetTransform().SetLocalPosition({x, y, 0.0F});
  return &copy;
}

void BuildStatue(stage::Object& root, Varnhold::UI::LevelView& view, FactionType side, const BattlefieldDef& def,
                 const Engine::Entities::Ghost* ghost) {
  const bool ally = side == FactionType::Ally;
  const float x = SideX(side, kStatueX, def.length);
  // The boss statue can replace only the enemy's; the ally keeps the ordinary one on a boss level
  // too.
  const char* path = !ally && def.bossStatue ? kBossLevelStatueTemplate : kStatueTemplate;
  if (stage::Object* drawn = CopyOf(path, root, ally ? "AllyStatue" : "EnemyStatue", x, 0.8F)) {
    // Both sides can be copies of the same template, so the side is set on the copy. If the copy
    // has no Statue component, the view's field ends up null.
    if (auto* faction = drawn->GetComponent<Engine::Components::FactionComponent>()) faction->SetFaction(side);
    (ally ? view.AllyStatue : view.EnemyStatue) = drawn->GetComponent<Engine::Entities::Statue>();
    // A copied statue is complete at this point; the code below runs only when no template could
    // be copied.
    return;
  }
  stage::Object& object = Anchor(root, ally ? "AllyStatue" : "EnemyStatue", x, 0.8F);
  object.AddComponent<Engine::Components::Updater>();
  object.AddComponent<Engine::Components::FactionComponent>().SetFaction(side);
  object.AddComponent<Engine::Components::Health>();
  object.AddComponent<Engine::Components::DamageReceiver>();
  auto& income = object.AddComponent<Engine::Components::GoldSpawnable>();
  // With these values the rule above gives int(2.0) x 2 = 4 gold each period.
  income.SetSpeed(kStatueIncomeSeconds);
  income.SetAmount(kStatueIncomeAmount);
  object.AddComponent<Engine::Components::Shootable>();
  // `ghost` may be null, when the loaded ghost template has no Ghost component.
  object.AddComponent<Engine::Components::StatueDropper>().SetPrefab(ghost);
  object.AddComponent<stage::Rigidbody2D>();
  // The box is moved up by half its height, so it covers the statue from its foot to 4 units
  // above.
  object.AddComponent<stage::BoxCollider2D>(b2Vec2{2.0F, 4.0F}, true).SetOffset({0.0F, 2.0F});
  object.AddComponent<Engine::Components::CollisionDetector>();
  auto& statue = object.AddComponent<Engine::Entities::Statue>();
  statue.sunBeam = &AddSunBeam(object);
  StatueArt(object, ally ? kAlly : kEnemy, ally ? 1.0F : -1.0F);
  (ally ? view.AllyStatue : view.EnemyStatue) = &statue;
}

// The base zone from the field's end to the base line, and the rear area behind the statue.
void BuildBase(stage::Object& root, FactionType side, float length) {
  const bool ally = side == FactionType::Ally;
  // Centred at 1.5 with a width of 3, the zone runs from the field's end at 0 to the base line at
  // 3; for an enemy on a field of 44 it runs from 41 to 44.
  stage::Object& base = Anchor(root, ally ? "AllyBase" : "EnemyBase", SideX(side, kBaseX / 2.0F, length));
  base.AddComponent<Engine::Components::FactionComponent>().SetFaction(side);
  base.AddComponent<Engine::Entities::Base>();
  Trigger(base, kBaseX, 6.0F);
  // Centred 1.5 outside the field and 3 wide, the rear area spans -3 to 0 for the ally and meets
  // the base zone at the field's end.
  stage::Object& rear = Anchor(root, ally ? "AllyRearArea" : "EnemyRearArea", SideX(side, -1.5F, length));
  rear.AddComponent<Engine::Components::FactionComponent>().SetFaction(side);
  rear.AddComponent<Engine::Entities::RearArea>();
  Trigger(rear, 3.0F, 6.0F);
}

void BuildMines(stage::Object& root, Varnhold::UI::LevelView& view, FactionType side, float length, int count) {
  const bool ally = side == FactionType::Ally;
  for (int i = 0; i < count; ++i) {
    // Four mines stand at 11, 13.5, 16 and 18.5 from the side's end. On a field of 44 the enemy's
    // last one is at 25.5, so the two rows stay apart; a shorter field or a higher count needs
    // this sum checked again.
    const float fromStatue = kFirstMineX + kMineSpacing * static_cast<float>(i);
    // Even mines stand at 1.2 and odd ones at 2.2, which staggers neighbours around the lane.
    const float y = i % 2 == 0 ? 1.2F : 2.2F;
    const std::string name = (ally ? "AllyMine" : "EnemyMine") + std::to_string(i);
    if (stage::Object* drawn = CopyOf(ally ? kAllyMineTemplate : kMineTemplate, root, name,
                                      SideX(side, fromStatue, length), y)) {
      // A copy without a Mine component stays visible but is not listed in the view.
      if (auto* mine = drawn->GetComponent<Engine::Entities::Mine>()) (ally ? view.allyMines : view.enemyMines).emplace_back(mine);
      continue;
    }
    stage::Object& object = Anchor(root, name, SideX(side, fromStatue, length), y);
    Shaped(object, "Rock", Shape::Polygon({{-0.9F, 0.0F}, {0.9F, 0.0F}, {0.6F, 0.7F}, {-0.1F, 1.0F}, {-0.7F, 0.6F}}),
           kRock, {0.0F, 0.0F, 0.0F}, -12);
    stage::Object& pile = Shaped(object, "Gold",
                                 Shape::Polygon({{-0.55F, 0.0F}, {0.55F, 0.0F}, {0.25F, 0.55F}, {-0.3F, 0.45F}}),
                                 kGoldOre, {0.0F, 0.15F, 0.0F}, -11);
    auto& mine = object.AddComponent<Engine::Entities::Mine>();
    mine.SetIsFromAlly(ally);
    // Only the pile is handed to the mine; the rock is a separate shape that the mine is not told
    // about.
    mine.SetGold(&pile);
    Trigger(object, 1.8F, 1.2F);
    (ally ? view.allyMines : view.enemyMines).emplace_back(&mine);
  }
}

void BuildBoosterControl(stage::Object& root, float length) {
  // On a field of 44 the spot stands at 26.4 and is 8.8 wide; half of that on either side reaches
  // from 22, the middle, to 30.8 in the enemy's half.
  stage::Object& spotObject = Anchor(root, "AmbushSpot", length * 0.6F);
  auto& spot = spotObject.AddComponent<Engine::Components::AmbushSpot>();
  spot.m_Size = {length * 0.2F, 2.5F, 1.0F};
  stage::Object& control = Anchor(root, "BoosterControl", length / 2.0F);
  control.AddComponent<Engine::Components::Updater>();
  control.AddComponent<Engine::Components::Boostable>();
  // The spot is created first because the control is given a pointer to it; both live under the
  // same root.
  control.AddComponent<Engine::Entities::BoosterControl>().SetAmbushSpot(&spot);
}

// Prefers the drawn ghost and otherwise takes the plain one that RegisterBattlefieldTemplates
// adds. The result points into the template itself and serves as a prefab, so it must not be
// changed or destroyed as if it were a ghost on the field.
const Engine::Entities::Ghost* StatueGhost() {
  const char* path = stage::Templates::Contains(kStatueGhostTemplate) ? kStatueGhostTemplate : kPlainStatueGhostTemplate;
  const stage::Object* ghost = stage::Templates::Load(path);
  return ghost != nullptr ? ghost->GetComponent<Engine::Entities::Ghost>() : nullptr;
}

// `online` is tested first, so it wins if `tutorial` is set as well. The caller gets the base
// type, and an online view is recognised again later by a cast.
Varnhold::UI::LevelView& AddView(stage::Object& root, const BattlefieldDef& def) {
  if (def.online) return root.AddComponent<Varnhold::Pvp::LevelViewPvp>();
  if (def.tutorial) return root.AddComponent<Varnhold::UI::LevelViewTutorial>();
  return root.AddComponent<Varnhold::UI::LevelView>();
}

// Each statue carries its online link and, under it, the label with its player's name.
void NameStatues(Varnhold::Pvp::LevelViewPvp& view) {
  for (const bool ally : {true, false}) {
    Engine::Entities::Statue* statue = (ally ? view.AllyStatue : view.EnemyStatue).Get();
    // A side whose statue is missing gets neither link nor label, and its name field is left as it
    // was.
    if (statue == nullptr) continue;
    statue->GetObject().AddComponent<Varnhold::Pvp::EntityPvp>();
    stage::Object& label = statue->GetObject().AddChild("Name");
    // Just below the statue's foot; as a child, the label moves and disappears with the statue.
    label.GetTransform().SetLocalPosition({0.0F, -0.45F, 0.0F});
    auto& text = label.AddComponent<stage::TextMesh>();
    text.SetSize(0.42F);
    text.SetAlignment(stage::TextAlign::Center);
    text.SetColor(ally ? view.allyColor : view.enemyColor);
    (ally ? view.allyName : view.enemyName) = &text;
  }
}

}  // namespace

void BuildBattlefield(stage::Object& root, const BattlefieldDef& def) {
  // The view comes first because the builders below write their statues, mines and points into it.
  auto& view = AddView(root, def);
  view.maxSoldier = def.maxSoldier;
  // Needs the creator template to be registered by the time a level is built.
  view.creatorPrefab = stage::Templates::Load(kCreatorTemplate);
  // One ghost template serves both statues.
  const auto* ghost = StatueGhost();
  for (FactionType side : {FactionType::Ally, FactionType::Enemy}) {
    const bool ally = side == FactionType::Ally;
    BuildStatue(root, view, side, def, ghost);
    BuildBase(root, side, def.length);
    BuildMines(root, view, side, def.length, def.mines);
    // On a field of 44 the ally's spawn, base point, tower and defense points are at 1, 3, 4.5 and
    // 9; the enemy's are at 43, 41, 39.5 and 35.
    stage::Object& spawn = Anchor(root, ally ? "ProviderPosition" : "EnemyProviderPosition", SideX(side, kSpawnX, def.length));
    stage::Object& defense =
        Anchor(root, ally ? "DefensePosition" : "EnemyDefensePosition", SideX(side, kDefenseX, def.length));
    stage::Object& tower = Anchor(root, ally ? "TowerPosition" : "EnemyTowerPosition", SideX(side, kTowerX, def.length));
    stage::Object& base = Anchor(root, ally ? "BasePoint" : "EnemyBasePoint", SideX(side, kBaseX, def.length));
    (ally ? view.providerPosition : view.enemyProviderPosition) = &spawn;
    (ally ? view.defensePosition : view.enemyDefensePosition) = &defense;
    (ally ? view.towerPosition : view.enemyTowerPosition) = &tower;
    (ally ? view.basePoint : view.enemyBasePoint) = &base;
  }
  view.centerPoint = &Anchor(root, "CenterPoint", def.length / 2.0F);
  // The optional is read only when it holds a mode; a level without one gets no enemy control.
  if (def.opponent) BuildEnemyControl(Anchor(root, "EnemyControl", def.length / 2.0F), *def.opponent);
  BuildBoosterControl(root, def.length);
  // Has to follow the loop above, which fills in the statues being named. The cast yields null for
  // an offline view, which skips this step.
  if (auto* online = dynamic_cast<Varnhold::Pvp::LevelViewPvp*>(&view)) NameStatues(*online);
}

void RegisterBattlefieldTemplates() {
  using Engine::Manager::LevelMode;
  // RegisterBattleTemplates makes the same call; repeating it is harmless because registering
  // again replaces the templates.
  RegisterEnemyControlTemplates();
  stage::Templates::Register(kCreatorTemplate, [](stage::Object& root) {
    // The updater first: the training object hooks into it when it is created.
    root.AddComponent<Engine::Components::Updater>();
    root.AddComponent<Engine::Entities::Creator>();
    root.AddComponent<Engine::Components::Creating>();
  });
  // A bare Ghost without any shapes, enough for StatueGhost to return when no drawn ghost is
  // registered.
  stage::Templates::Register(kPlainStatueGhostTemplate,
                             [](stage::Object& root) { root.AddComponent<Engine::Entities::Ghost>(); });
  // The empty braces take the defaults of BattlefieldDef.
  stage::Templates::Register(kLevelNormalTemplate, [](stage::Object& root) { BuildBattlefield(root, {}); });
  stage::Templates::Register(kLevelDefenseTemplate, [](stage::Object& root) {
    BuildBattlefield(root, {.length = 44.0F, .mines = 4, .maxSoldier = 30, .opponent = LevelMode::Defense});
  });
  stage::Templates::Register(kLevelBossTemplate, [](stage::Object& root) {
    // The boss level uses the same Dual opponent as the tutorial; the longer field and the boss
    // statue set it apart.
    BuildBattlefield(root, {.length = 52.0F, .mines = 4, .maxSoldier = 30, .opponent = LevelMode::Dual, .bossStatue = true});
  });
  stage::Templates::Register(kLevelTutorialTemplate, [](stage::Object& root) {
    // With two mines a side, the last ones stand at 13.5 and 22.5, on either side of the middle at
    // 18.
    BuildBattlefield(root, {.length = 36.0F, .mines = 2, .maxSoldier = 20, .opponent = LevelMode::Dual, .tutorial = true});
  });
  stage::Templates::Register(kLevelPvpTemplate, [](stage::Object& root) {
    // The explicit nullopt leaves out the enemy control, and `online` selects the view that gets
    // its statues named.
    BuildBattlefield(root, {.length = 48.0F, .mines = 4, .maxSoldier = 30, .opponent = std::nullopt, .online = true});
  });
}

void AssignBattlefieldTemplates(Varnhold::Manager::PrefabManager& prefabs) {
  const auto registered = [](const char* path) {
    // A path without a template gives an empty handle, which also overwrites what the manager held
    // before.
    return stage::Templates::Contains(path) ? Varnhold::Manager::TemplateHandle(stage::Templates::Load(path))
                                            : Varnhold::Manager::TemplateHandle();
  };
  prefabs.LevelNormal = registered(kLevelNormalTemplate);
  prefabs.LevelDefense = registered(kLevelDefenseTemplate);
  prefabs.LevelBoss = registered(kLevelBossTemplate);
  prefabs.LevelTutorial = registered(kLevelTutorialTemplate);
  prefabs.LevelPvp = registered(kLevelPvpTemplate);
}

const char* BattlefieldTemplate(Engine::Manager::LevelMode mode) {
  switch (mode) {
    case Engine::Manager::LevelMode::Defense:
      return kLevelDefenseTemplate;
    case Engine::Manager::LevelMode::Boss:
      return kLevelBossTemplate;
    // Modes other than Defense and Boss, Dual among them, get the normal level. The tutorial and
    // online levels are not chosen here; their handles are in the prefab manager.
    default:
      return kLevelNormalTemplate;
  }
}

}  // namespace Content
