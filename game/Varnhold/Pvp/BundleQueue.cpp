/*
 * Groups outgoing unit commands by unit, packs them into one nested message, and unpacks such a
 * message on receipt. AddBundle fills the wrappers, TakeSendBundle serialises and drains them, and
 * ReadSendBundle walks the same two levels and hands each bundle to the callback. The unit id
 * travels once per unit, not once per bundle.
 */
#include "Varnhold/Pvp/BundleQueue.h"

#include <algorithm>

#include "Varnhold/Pvp/RoomCommand.h"
#include "Varnhold/Pvp/RoomDataHelper.h"
#include "Varnhold/Pvp/RoomField.h"
#include "stage/base/Log.h"

namespace Varnhold::Pvp {

using stage::net::TypedObject;

bool BundleQueue::KeepsLatestOnly(std::string_view command) const {
  if (rule_ == LatestOnly::EveryCommand) {
    return true;
  }
  return command == RoomCommand::UPDATE_POSITION || command == RoomCommand::UPDATE_VELOCITY ||
         command == RoomCommand::UPDATE_ANIMATION || command == RoomCommand::UPDATE_FACE_TO;
}

void BundleQueue::AddBundle(const std::string& entityID, std::string command, TypedObject data) {
  auto wrapper = std::find_if(wrappers_.begin(), wrappers_.end(),
                              [&](const EntityPvpBundleWrapper& w) { return w.entityID == entityID; });
  if (wrapper == wrappers_.end()) {
    wrappers_.push_back({entityID, {}});
    wrapper = std::prev(wrappers_.end());
  }
  // The earlier bundle is erased and the new one appended, not overwritten in place, so the fresh
  // value moves to the end. Under ContinuousState, position A, a command outside the four,
  // position B leaves that command followed by position B.
  if (KeepsLatestOnly(command)) {
    const auto earlier = std::find_if(wrapper->bundles.begin(), wrapper->bundles.end(),
                                      [&](const EntityPvpBundle& b) { return b.command == command; });
    if (earlier != wrapper->bundles.end()) {
      wrapper->bundles.erase(earlier);
    }
  }
  wrapper->bundles.push_back({std::move(command), std::move(data)});
}

TypedObject BundleQueue::TakeSendBundle() {
  std::vector<TypedObject> units;
  units.reserve(wrappers_.size());
  for (const EntityPvpBundleWrapper& wrapper : wrappers_) {
    units.push_back(wrapper.ToObject());
  }
  wrappers_.clear();
  TypedObject params;
  // The same key is used at both levels: here it holds the units, and inside each unit object it
  // holds that unit's bundles.
  params.PutObjectArray(RoomField::BUNDLE_LIST_OBJECT, std::move(units));
  RoomDataHelper::PutCommandPrefix(params, RoomCommand::SEND_BUNDLE);
  return params;
}

void ReadSendBundle(const TypedObject& params,
                    const std::function<void(const std::string&, const std::string&, const TypedObject&)>& handle) {
  const std::vector<TypedObject>* units = params.GetObjectArray(RoomField::BUNDLE_LIST_OBJECT);
  if (units == nullptr) {
    stage::Log::Warning("Dropped a unit bundle message without its unit list");
    return;
  }
  for (const TypedObject& unit : *units) {
    const auto id = RoomDataHelper::GetEntityID(unit);
    const std::vector<TypedObject>* bundles = unit.GetObjectArray(RoomField::BUNDLE_LIST_OBJECT);
    if (!id || bundles == nullptr) {
      stage::Log::Warning("Dropped a unit object without an id or bundle list");
      continue;
    }
    for (const TypedObject& bundle : *bundles) {
      const auto command = bundle.GetUtfString(RoomField::BUNDLE_COMMAND);
      const TypedObject* data = bundle.GetObject(RoomField::BUNDLE_DATA);
      if (!command || data == nullptr) {
        stage::Log::Warning("Dropped a bundle without a command or data");
        continue;
      }
      // The received data is const, so the id goes into a copy; the handler's reference is valid
      // only during the call.
      TypedObject withId = *data;
      RoomDataHelper::PutEntityID(withId, *id);
      handle(*id, *command, withId);
    }
  }
}

}  // namespace Varnhold::Pvp
