// The keys of the online protocol's parameter objects.
#pragma once

#include <string_view>

namespace Varnhold::Pvp {

// Names the fields that senders and receivers look up in a parameter object. Both ends must use
// the same strings, so changing one breaks the exchange with a peer that still has the old one. No
// two may be equal, since several fields travel in one object.
struct RoomField final {
  static constexpr std::string_view COMMAND = "a";
  static constexpr std::string_view OPPONENT_NAME = "b";
  static constexpr std::string_view ENTITY_TYPE = "c";
  // An array of three floats in x, y, z order, as RoomDataHelper writes and checks it.
  static constexpr std::string_view VECTOR3 = "d";
  static constexpr std::string_view VECTOR2 = "e";  // defined, never used
  static constexpr std::string_view CONTROL_COMMAND_TYPE = "f";
  static constexpr std::string_view ENTITY_ID = "g";
  static constexpr std::string_view FACTION_TYPE = "h";
  static constexpr std::string_view ACTION_ANIMATION = "i";
  static constexpr std::string_view FACE_TO = "j";
  static constexpr std::string_view ENTITY_ID_ENEMY = "k";
  static constexpr std::string_view DAMAGE = "l";
  static constexpr std::string_view BUNDLE_COMMAND = "m";
  static constexpr std::string_view BUNDLE_DATA = "n";
  static constexpr std::string_view BUNDLE_LIST_OBJECT = "o";
  static constexpr std::string_view PLAYER_NAME = "pln";
  static constexpr std::string_view LOGIN_TYPE = "lt";
  static constexpr std::string_view LOGIN_CODE = "lc";
  static constexpr std::string_view CP = "cp";
  static constexpr std::string_view VERSION_CODE = "version_code";
};

}  // namespace Varnhold::Pvp
