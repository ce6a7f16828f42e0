/*
 * Builds the nested objects of the send queue: a wrapper converts its bundles in order and puts
 * the list beside the unit's id. Both conversions are const, so the queued data stays until its
 * owner clears it.
 */
#include "Varnhold/Pvp/EntityPvpBundle.h"

#include "Varnhold/Pvp/EntityPvpBundleWrapper.h"
#include "Varnhold/Pvp/RoomField.h"

namespace Varnhold::Pvp {

stage::net::TypedObject EntityPvpBundle::ToObject() const {
  stage::net::TypedObject object;
  object.PutUtfString(RoomField::BUNDLE_COMMAND, command).PutObject(RoomField::BUNDLE_DATA, data);
  return object;
}

stage::net::TypedObject EntityPvpBundleWrapper::ToObject() const {
  std::vector<stage::net::TypedObject> list;
  list.reserve(bundles.size());
  for (const EntityPvpBundle& bundle : bundles) {
    list.push_back(bundle.ToObject());
  }
  stage::net::TypedObject object;
  object.PutUtfString(RoomField::ENTITY_ID, entityID).PutObjectArray(RoomField::BUNDLE_LIST_OBJECT, std::move(list));
  return object;
}

}  // namespace Varnhold::Pvp
