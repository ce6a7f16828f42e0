// The online battlefield against a game server on loopback: the side this device plays, the
// mirrored field of the second player, the statues' names, and units asked for, announced and
// made. Frames run on the virtual clock; only the network is real.
#include "Varnhold/Pvp/Battle/LevelViewPvp.h"

#include <gtest/gtest.h>

#include "Content/Battle/Battlefield.h"
#include "Engine/Entities/Statue.h"
#include "Varnhold/Pvp/Battle/EntityPvp.h"
#include "Varnhold/Pvp/Battle/EntityPvpManager.h"
#include "Varnhold/Pvp/Battle/MovePvp.h"
#include "Varnhold/Pvp/RoomDataHelper.h"
#include "game/Varnhold/Pvp/Battle/MatchedPlayers.h"
#include "game/Varnhold/UI/Battle/BattleFixture.h"
#include "stage/core/Time.h"

namespace Varnhold::Pvp {
namespace {

using Engine::Entities::EntityType;
using Engine::Entities::FactionType;
using stage::net::NetEventType;

// Every test here declares its own MatchedPlayers and matches it before asking for the field, so
// the shared connection is already in a game room when the level is built.
class LevelViewPvpTest : public UI::Testing::BattleTest {
 protected:
  // The registry exists before any field does, so the ids given to statues and units can be looked
  // up in it from the first build on.
  LevelViewPvpTest() {
    registry_ = &stage::Object::Create("EntityPvpManager").AddComponent<EntityPvpManager>();
    UseUnits({EntityType::Miner, EntityType::Sword});
  }
  // The cast is unchecked and holds only because the template asked for is the online one. The
  // reference dies with the view's object, so a test that destroys the field must ask for a new
  // one.
  LevelViewPvp& Field() { return static_cast<LevelViewPvp&>(Battlefield(Content::kLevelPvpTemplate)); }
  [[nodiscard]] static float WorldX(const stage::Handle<stage::Object>& anchor) {
    return anchor->GetTransform().Position().x;
  }
  // Counts the living units of one kind on both sides together, so a check that must tell ally
  // from enemy has to look at more than this number.
  [[nodiscard]] int Units(EntityType kind) const {
    int count = 0;
    for (auto* entity : World().Entities()) count += entity->Type() == kind && entity->IsAlive() ? 1 : 0;
    return count;
  }
  // Gives null for a statue without the component; the callers below dereference the result at
  // once, so they also rely on the statue being linked by then.
  [[nodiscard]] static const EntityPvp* Link(const stage::Handle<Engine::Entities::Statue>& statue) {
    return statue->GetObject().GetComponent<EntityPvp>();
  }

  EntityPvpManager* registry_ = nullptr;
};

TEST_F(LevelViewPvpTest, TheSecondPlayerPlaysTheFarSideAndBothDevicesNameTheStatuesAlike) {
  for (const bool ownFirst : {true, false}) {
    // Made anew in each pass: its destructor clears the shared connection, so the second pass
    // starts with a fresh server, fresh clients and the other seat.
    Testing::MatchedPlayers players;
    players.Match(ownFirst);
    LevelViewPvp& view = Field();
    // Both positions and the near statue are noted before Build, because the field is mirrored by
    // the build. For the second player the provider position read afterwards must equal the far
    // value noted here.
    const float near = WorldX(view.providerPosition);
    const float far = WorldX(view.enemyProviderPosition);
    const stage::Object* nearStatue = &view.AllyStatue->GetObject();
    Build(0);

    EXPECT_EQ(view.PlayerId(), ownFirst ? PlayerID::PLAYER1 : PlayerID::PLAYER2);
    EXPECT_EQ(WorldX(view.providerPosition), ownFirst ? near : far) << ownFirst;
    EXPECT_EQ(WorldX(view.enemyProviderPosition), ownFirst ? far : near) << ownFirst;
    EXPECT_EQ(&view.AllyStatue->GetObject() == nearStatue, ownFirst) << "the own statue is on the own side";
    EXPECT_EQ(view.AllyStatue->GetObject().GetComponent<Engine::Components::FactionComponent>()->Faction(),
              FactionType::Ally);
    EXPECT_EQ(view.EnemyStatue->GetObject().GetComponent<Engine::Components::FactionComponent>()->Faction(),
              FactionType::Enemy);
    ASSERT_TRUE(view.AllyStatue->sunBeam && view.EnemyStatue->sunBeam);
    EXPECT_TRUE(view.AllyStatue->sunBeam->IsPlaying()) << "the light falls on the own statue, wherever it stands";
    EXPECT_FALSE(view.EnemyStatue->sunBeam->IsPlaying());
    EXPECT_EQ(view.StartCameraPosition().x, ownFirst ? near : far);
    // The length stays the unmirrored far position in both passes, although the second player's
    // camera starts at that end.
    EXPECT_EQ(view.GetLevelLength(), far);
    EXPECT_EQ(Link(view.AllyStatue)->EntityID(), "Statue" + std::to_string(players.OwnId()));
    EXPECT_EQ(Link(view.EnemyStatue)->EntityID(), "Statue" + std::to_string(players.OpponentId()));
    EXPECT_TRUE(registry_->IsInDictionary(Link(view.EnemyStatue)->EntityID()));
    // The view goes while the players are still connected, and the frame lets the removal take
    // effect before the next pass builds another field.
    view.GetObject().Destroy();
    Frame();
  }
}

TEST_F(LevelViewPvpTest, StartersAreAskedOfTheServerAndMadeOnlyFromItsAnswer) {
  Testing::MatchedPlayers players;
  players.Match();
  Field();
  Build(0);  // every online battle plays level 1: one allied miner
  EXPECT_EQ(Units(EntityType::Miner), 0) << "nothing is made before the answer";
  EXPECT_EQ(population_, 1) << "the asked-for starter takes its place";
  // No frame function is passed, so this pumps the two clients only and the game itself does not
  // advance while the answer travels.
  ASSERT_TRUE(players.PumpUntil([&] { return players.Received("5") != nullptr; }));
  const stage::net::TypedObject& answer = players.Received("5")->params;
  EXPECT_EQ(RoomDataHelper::GetEntityType(answer), EntityType::Miner);
  EXPECT_EQ(RoomDataHelper::GetFactionType(answer), FactionType::Enemy) << "the opponent's device makes an enemy";

  auto& view = static_cast<LevelViewPvp&>(*view_);
  // A direct request gives null as well, here for an enemy; the sword count of zero at the end
  // shows that no unit was left behind.
  EXPECT_EQ(view.CreateNewEntity(EntityType::Sword, FactionType::Enemy, "", std::nullopt, false), nullptr);
  ASSERT_NE(view.CreateEntityFromServer("s1", EntityType::Miner, FactionType::Ally, ""), nullptr);
  EXPECT_TRUE(registry_->IsInDictionary("s1"));
  struct Refused {
    const char* id;
    EntityType type;
    FactionType faction;
  };
  // One reason for refusal per row: an id already in the registry, a type that cannot be made this
  // way, a faction that is neither side, and an empty id.
  for (const Refused& c : {Refused{"s1", EntityType::Miner, FactionType::Ally}, Refused{"s2", EntityType::Statue, FactionType::Ally},
                           Refused{"s3", EntityType::Sword, FactionType::Unknown}, Refused{"", EntityType::Sword, FactionType::Ally}}) {
    EXPECT_EQ(view.CreateEntityFromServer(c.id, c.type, c.faction, ""), nullptr) << c.id;
  }
  EXPECT_EQ(Units(EntityType::Miner), 1) << "a taken id makes no second unit";
  EXPECT_EQ(Units(EntityType::Sword), 0);
}

TEST_F(LevelViewPvpTest, InstantUnitsAreMadeHereAndAnnouncedAsTheOpponentsEnemy) {
  Testing::MatchedPlayers players;
  players.Match();
  auto& view = Field();
  Build(0);
  // The build has already taken places for its starters, so the check below compares with this
  // count and not with zero.
  const int before = population_;
  for (const FactionType side : {FactionType::Ally, FactionType::Enemy}) {
    // Received gives the last message of a command, so in the second round it would still find the
    // first round's. Waiting for the count to pass this number makes sure the new message is the
    // one read.
    const int announced = players.opponent.Count(NetEventType::ExtensionResponse, "6");
    Engine::Entities::Entity* unit = view.CreateInstantNewEntity(EntityType::Sword, side, "", std::nullopt);
    ASSERT_NE(unit, nullptr);
    const std::string id = unit->GetObject().GetComponent<EntityPvp>()->EntityID();
    EXPECT_EQ(id.size(), 8U);
    ASSERT_TRUE(players.PumpUntil([&] { return players.opponent.Count(NetEventType::ExtensionResponse, "6") > announced; }));
    const stage::net::TypedObject& sent = players.Received("6")->params;
    EXPECT_EQ(RoomDataHelper::GetEntityID(sent), id);
    // The sent faction is Enemy in both rounds, for the allied unit and for the enemy one, so it
    // is not simply the local side turned round.
    EXPECT_EQ(RoomDataHelper::GetFactionType(sent), FactionType::Enemy);
  }
  EXPECT_EQ(population_, before + 1) << "only the allied one counts";

  const int towers = Units(EntityType::ArcherTower);
  view.FillArcherTower(FactionType::Enemy);
  EXPECT_EQ(Units(EntityType::ArcherTower), towers) << "the opponent's towers come from the opponent";
}

TEST_F(LevelViewPvpTest, ALostRoomStopsTheBattleWithOneDialogHoweverManyAsk) {
  Testing::MatchedPlayers players;
  players.Match();
  auto& view = Field();
  int dialogs = 0;
  // Set before the build, so that a loss noticed at any later point is counted.
  view.showConnectionLostDialog = [&dialogs] { ++dialogs; };
  Build(0);
  ASSERT_EQ(view.PlayerId(), PlayerID::PLAYER1);
  Testing::MatchedPlayers::Own().Disconnect();
  // Neither a frame nor a pump runs between the disconnect and these reads, so the dialog does not
  // depend on either. Three reads still give the known side and raise one dialog in total.
  for (int reader = 0; reader < 3; ++reader) EXPECT_EQ(view.PlayerId(), PlayerID::PLAYER1);
  EXPECT_EQ(dialogs, 1);
  EXPECT_EQ(stage::Time::TimeScale(), 0.0);
  // The time scale is static and outlives the view, so it is put back here and not left at 0.0 for
  // whatever runs next.
  stage::Time::SetTimeScale(1.0);
}

}  // namespace
}  // namespace Varnhold::Pvp
