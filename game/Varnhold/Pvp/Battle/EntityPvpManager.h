// The online battle's registry of networked units by id. Every 0.2 s of game time it sends all
// that its units queued as one "17" to the game room; it applies the peer's "17" to the peer's
// units. The registry holds weak handles: a unit that is gone reads as absent and is pruned.
#pragma once

#include <map>
#include <string>

#include "Varnhold/Pvp/BundleQueue.h"
#include "stage/core/Component.h"
#include "stage/core/Handle.h"
#include "stage/net/TypedObject.h"

namespace Varnhold::Pvp {

class EntityPvp;

class EntityPvpManager final : public stage::ComponentOf<EntityPvpManager> {
 public:
  static constexpr double kSendIntervalSeconds = 0.2;

  EntityPvpManager() = default;
  EntityPvpManager(const EntityPvpManager&) = delete;
  EntityPvpManager& operator=(const EntityPvpManager&) = delete;

  // The current online battle's manager; none outside one.
  [[nodiscard]] static EntityPvpManager* Instance();

  void AddBundle(const std::string& entityID, std::string command, stage::net::TypedObject data);
  // False, with an error, when the id is taken by a live unit or the component has no id.
  bool AddNewEntityPvp(EntityPvp& entity);
  [[nodiscard]] EntityPvp* GetEntity(const std::string& entityID) const;
  [[nodiscard]] bool IsInDictionary(const std::string& entityID) const { return GetEntity(entityID) != nullptr; }
  // Applies a received "17".
  void HandleBundle(const stage::net::TypedObject& params);
  // One round of the sender: the periodic checks, then the queue to the game room (or dropped).
  void SendBundles();

  [[nodiscard]] const BundleQueue& Queue() const { return wrappers_; }

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  void Apply(const std::string& entityID, const std::string& command, const stage::net::TypedObject& data);
  void Prune();

  std::map<std::string, stage::Handle<EntityPvp>> entities_;
  BundleQueue wrappers_;
};

}  // namespace Varnhold::Pvp
