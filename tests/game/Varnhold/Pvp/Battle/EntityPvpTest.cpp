// Unit mirroring on a tiny world: what a local unit queues for the peer, and what the peer's
// reports do to the units of this device. No network: the queue is read where it waits.
#include "Varnhold/Pvp/Battle/EntityPvp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Engine/Components/DamageReceiver.h"
#include "Engine/Components/FactionComponent.h"
#include "Engine/Components/Updater.h"
#include "Engine/Entities/Entity.h"
#include "Engine/Manager/IOnlineBattle.h"
#include "Varnhold/Pvp/Battle/EntityPvpManager.h"
#include "Varnhold/Pvp/Battle/MovePvp.h"
#include "Varnhold/Pvp/RoomCommand.h"
#include "Varnhold/Pvp/RoomField.h"
#include "game/Varnhold/EngineFixture.h"
#include "stage/core/Object.h"
#include "stage/core/Time.h"

namespace Varnhold::Pvp {
namespace {

using Engine::Components::ActionAnimation;
using Engine::Entities::FactionType;
using stage::net::TypedObject;

// Stands in for the online battle and tells the units which player this device is, the number that
// decides their marching direction.
class FixedSide final : public Engine::Manager::IOnlineBattle {
 public:
  explicit FixedSide(int player) : player_(player) {}
  int playerId() override { return player_; }

 private:
  int player_;
};

// Builds units by hand and gives each to one manager, then reads the manager's queue or feeds it
// messages shaped like the peer's. Commands appear as their wire strings: "8" is a position, "9" a
// velocity and "11" a turn.
class EntityPvpTest : public Testing::EngineTest {
 protected:
  EntityPvpTest() : manager_(stage::Object::Create("EntityPvpManager").AddComponent<EntityPvpManager>()) {}

  // Makes a complete unit and registers it. The id must be set before AddNewEntityPvp, because it
  // is the key of the registry, and it must be unused or the expectation fails. The stage object
  // owns the components, so the returned reference is good only until that object is destroyed.
  EntityPvp& Unit(const std::string& id, FactionType faction, stage::Vector3 position = {}) {
    stage::Object& object = stage::Object::Create(id);
    object.GetTransform().SetLocalPosition(position);
    object.AddComponent<Engine::Components::Updater>();
    object.AddComponent<Engine::Components::FactionComponent>().SetFaction(faction);
    object.AddComponent<Engine::Entities::Entity>();
    auto& receiver = object.AddComponent<Engine::Components::DamageReceiver>();
    // Logs each hit that reaches the receiver from the network as "id:amount", so a test can check
    // both which reports got through and which were stopped.
    receiver.SetOnTakeDamageFromServer([this, id](float amount) { damage_.push_back(id + ":" + std::to_string(amount)); });
    auto& unit = object.AddComponent<EntityPvp>();
    unit.SetID(id);
    auto& mover = object.AddComponent<MovePvp>();
    mover.SetSpeed(1.0F);
    mover.SetEntityPvp(&unit);
    unit.SetMover(&mover);
    EXPECT_TRUE(manager_.AddNewEntityPvp(unit));
    return unit;
  }
  // The commands queued for a unit, in queue order.
  [[nodiscard]] std::vector<std::string> Queued(const std::string& id) const {
    std::vector<std::string> commands;
    for (const auto& wrapper : manager_.Queue().Wrappers()) {
      if (wrapper.entityID != id) continue;
      for (const auto& bundle : wrapper.bundles) commands.push_back(bundle.command);
    }
    return commands;
  }
  // Returns the vector of the first matching command, or an empty list when none is queued. The
  // matching bundle must carry a VECTOR3 array, so ask only for position or velocity commands.
  [[nodiscard]] std::vector<float> QueuedVector(const std::string& id, std::string_view command) const {
    for (const auto& wrapper : manager_.Queue().Wrappers()) {
      for (const auto& bundle : wrapper.bundles) {
        if (wrapper.entityID == id && bundle.command == command) return *bundle.data.GetFloatArray(RoomField::VECTOR3);
      }
    }
    return {};
  }
  // Runs frames of at most 0.1 seconds until the given time, the last one shortened to land on it.
  // The 1e-9 absorbs the rounding of the summed steps, which could otherwise call for one more,
  // almost empty frame.
  void AdvanceTo(double seconds) {
    while (stage::Time::TimeSinceStart() < seconds - 1e-9) Frame(std::min(0.1, seconds - stage::Time::TimeSinceStart()));
  }
  static TypedObject Bundle(std::string_view command, TypedObject data = {}) {
    TypedObject bundle;
    bundle.PutUtfString(RoomField::BUNDLE_COMMAND, std::string(command));
    bundle.PutObject(RoomField::BUNDLE_DATA, std::move(data));
    return bundle;
  }
  // The message nests two lists under the same key: the outer one holds units, and each unit holds
  // its own bundles. Both keep the order given here, which matters for a unit that dies and is
  // then hit.
  static TypedObject Message(std::vector<std::pair<std::string, std::vector<TypedObject>>> units) {
    std::vector<TypedObject> list;
    for (auto& [id, bundles] : units) {
      TypedObject unit;
      unit.PutUtfString(RoomField::ENTITY_ID, id);
      unit.PutObjectArray(RoomField::BUNDLE_LIST_OBJECT, std::move(bundles));
      list.push_back(std::move(unit));
    }
    TypedObject params;
    params.PutObjectArray(RoomField::BUNDLE_LIST_OBJECT, std::move(list));
    return params;
  }
  static TypedObject Vector(stage::Vector3 v) {
    TypedObject data;
    data.PutFloatArray(RoomField::VECTOR3, {v.x, v.y, v.z});
    return data;
  }
  static TypedObject Damage(float amount) {
    TypedObject data;
    data.PutFloat(RoomField::DAMAGE, amount);
    return data;
  }

  EntityPvpManager& manager_;
  std::vector<std::string> damage_;
};

TEST_F(EntityPvpTest, ANewStillUnitSendsVelocityAndPositionOnceThenNothing) {
  Unit("A1", FactionType::Ally, {1.0F, 2.0F, 0.0F});
  // SendBundles asks the units for their changes before it empties the queue, so the first
  // velocity and position are used up here.
  manager_.SendBundles();  // no game room: the queue is dropped
  EXPECT_TRUE(manager_.Queue().Empty());

  EntityPvp& unit = *manager_.GetEntity("A1");
  unit.UpdateBeforeSend();
  EXPECT_TRUE(Queued("A1").empty()) << "sent once already";
  unit.GetTransform().SetLocalPosition({1.5F, 2.0F, 0.0F});
  unit.UpdateBeforeSend();
  // Only the position differs from what was last reported. The velocity is still zero and is not
  // repeated.
  EXPECT_EQ(Queued("A1"), std::vector<std::string>{"8"});
}

TEST_F(EntityPvpTest, TheFirstCheckQueuesZeroVelocityThenThePosition) {
  EntityPvp& unit = Unit("A1", FactionType::Ally, {1.0F, 2.0F, 0.0F});
  unit.UpdateBeforeSend();
  EXPECT_EQ(Queued("A1"), (std::vector<std::string>{"9", "8"}));
  EXPECT_EQ(QueuedVector("A1", "9"), (std::vector<float>{0.0F, 0.0F, 0.0F}));
  EXPECT_EQ(QueuedVector("A1", "8"), (std::vector<float>{1.0F, 2.0F, 0.0F}));
}

TEST_F(EntityPvpTest, RepeatedAnimationsAreThrottledLongerForWalking) {
  struct Step {
    ActionAnimation animation;
    double atSeconds;
    bool queued;
  };
  for (const ActionAnimation animation : {ActionAnimation::Walk, ActionAnimation::Idle}) {
    EntityPvp& unit = Unit(animation == ActionAnimation::Walk ? "W" : "I", FactionType::Ally);
    const bool walk = animation == ActionAnimation::Walk;
    // Starting ten seconds ahead keeps anything sent earlier from counting towards the wait.
    const double start = stage::Time::TimeSinceStart() + 10.0;
    // A repeated walk is refused after 1.5 seconds and passes after 2.1; idle is refused after 0.5
    // and passes after 1.2. A refused walk does not restart the wait, as the passing one comes
    // only 0.6 seconds after it.
    for (const Step& step : {Step{animation, start, true}, Step{animation, start + (walk ? 1.5 : 0.5), false},
                             Step{animation, start + (walk ? 2.1 : 1.2), true}}) {
      AdvanceTo(step.atSeconds);
      // Emptying the queue right before the animation removes the unit's velocity and position
      // reports, so the count below is the animation alone.
      manager_.SendBundles();
      unit.SendAnimation(step.animation);
      EXPECT_EQ(Queued(unit.EntityID()).size(), step.queued ? 1U : 0U) << unit.EntityID() << " at " << step.atSeconds;
    }
    manager_.SendBundles();
  }
  EntityPvp& facing = Unit("F", FactionType::Ally);
  manager_.SendBundles();
  // A turn is not throttled by time but compared with the last one sent: the second call names the
  // same direction and queues nothing.
  facing.SendFaceTo(false);
  facing.SendFaceTo(false);
  EXPECT_EQ(Queued("F"), std::vector<std::string>{"11"});
}

TEST_F(EntityPvpTest, PeerReportsMoveOnlyThePeersUnitsAndDamageOnlyOurs) {
  EntityPvp& ally = Unit("A1", FactionType::Ally, {1.0F, 1.0F, 1.0F});
  EntityPvp& peer = Unit("P1", FactionType::Enemy);
  EntityPvp& dying = Unit("P2", FactionType::Enemy);
  const float nan = std::numeric_limits<float>::quiet_NaN();

  // One message mixes reports that must work with ones that must be ignored. A1 is ours, so only
  // its 2.5 damage counts: the move, the death, the negative and the NaN amounts are dropped. P1
  // belongs to the peer, so it moves but takes no damage. An unknown id must not stop the units
  // listed after it.
  manager_.HandleBundle(Message({
      {"A1", {Bundle(RoomCommand::UPDATE_POSITION, Vector({9.0F, 9.0F, 9.0F})), Bundle(RoomCommand::TAKE_DAME, Damage(2.5F)),
              Bundle(RoomCommand::TAKE_DAME, Damage(-1.0F)), Bundle(RoomCommand::TAKE_DAME, Damage(nan)),
              Bundle(RoomCommand::DIE)}},
      {"nobody", {Bundle(RoomCommand::UPDATE_POSITION, Vector({1.0F, 1.0F, 1.0F}))}},
      {"P1", {Bundle(RoomCommand::UPDATE_POSITION, Vector({3.0F, 4.0F, 5.0F})), Bundle(RoomCommand::TAKE_DAME, Damage(7.0F))}},
      {"P2", {Bundle(RoomCommand::DIE), Bundle(RoomCommand::TAKE_DAME, Damage(1.0F))}},
  }));

  EXPECT_EQ(ally.GetTransform().LocalPosition().x, 1.0F) << "our own unit is ours to move";
  EXPECT_TRUE(ally.GetEntity()->IsAlive()) << "nor can the peer kill it";
  EXPECT_EQ(peer.GetTransform().LocalPosition().y, 4.0F);
  EXPECT_EQ(damage_, std::vector<std::string>{"A1:" + std::to_string(2.5F)});
  EXPECT_FALSE(dying.GetEntity()->IsAlive());
  // Death removes the unit from the registry, so the damage that follows in the same list finds
  // nothing to act on.
  EXPECT_FALSE(manager_.IsInDictionary("P2"));
}

TEST_F(EntityPvpTest, TheRegistryRefusesATakenIdAndForgetsADestroyedUnit) {
  EntityPvp& first = Unit("U", FactionType::Ally);
  stage::Object& other = stage::Object::Create("Other");
  auto& second = other.AddComponent<EntityPvp>();
  second.SetID("U");
  // The refusal must leave the first owner of the id in place; replacing it would send the peer's
  // reports to the wrong unit.
  EXPECT_FALSE(manager_.AddNewEntityPvp(second));
  EXPECT_EQ(manager_.GetEntity("U"), &first);

  first.GetObject().Destroy();
  // Destruction is checked after a frame has run. From then on the id reads as unknown although
  // SendBundles has not yet pruned the entry.
  Frame();
  EXPECT_FALSE(manager_.IsInDictionary("U"));
  manager_.SendBundles();  // skips and prunes the destroyed unit
  EXPECT_TRUE(manager_.AddNewEntityPvp(second));
}

TEST_F(EntityPvpTest, TheSecondPlayersUnitsMarchTowardsMinusXAndPuppetsIgnoreOrders) {
  struct Case {
    int player;
    FactionType faction;
    bool toMinusX;
  };
  for (const Case& c : {Case{1, FactionType::Ally, false}, Case{2, FactionType::Ally, true}}) {
    FixedSide side(c.player);
    // Declared after side, so it is destroyed first: the watch handed to Use ends before the side
    // it guards goes away.
    const stage::LifeAnchor life;
    Engine::Manager::IOnlineBattle::Use(&side, life.Watch());
    EntityPvp& unit = Unit("M" + std::to_string(c.player), c.faction);
    // Clears the reports of the freshly made unit, so that what is queued next comes from the
    // march order.
    manager_.SendBundles();
    unit.Mover()->MoveToEnemy();
    unit.UpdateBeforeSend();
    const std::vector<float> velocity = QueuedVector(unit.EntityID(), "9");
    ASSERT_EQ(velocity.size(), 3U) << c.player;
    EXPECT_EQ(velocity[0] < 0.0F, c.toMinusX) << c.player;
    // MoveToEnemy turns the unit before UpdateBeforeSend adds the velocity, so the peer learns the
    // facing ahead of the movement.
    EXPECT_EQ(Queued(unit.EntityID()).front(), "11") << "the turn is reported";
    manager_.SendBundles();
  }

  FixedSide side(1);
  const stage::LifeAnchor life;
  Engine::Manager::IOnlineBattle::Use(&side, life.Watch());
  // An Enemy unit on this device mirrors one that the peer controls. Were its orders obeyed or
  // reported, both devices would steer the same unit.
  EntityPvp& puppet = Unit("Q", FactionType::Enemy);
  manager_.SendBundles();
  puppet.Mover()->MoveToEnemy();
  puppet.Mover()->FaceToForward();
  puppet.Mover()->SetVelocity({5.0F, 0.0F});
  puppet.UpdateBeforeSend();
  EXPECT_TRUE(Queued("Q").empty());
}

}  // namespace
}  // namespace Varnhold::Pvp
