// The command names of the online protocol: zone and room requests, server answers, and the
// per-unit bundle commands carried inside SEND_BUNDLE.
#pragma once

#include <string_view>

namespace Varnhold::Pvp {

struct RoomCommand final {
  static constexpr std::string_view QUICK_PLAY = "QUICK_PLAY";
  static constexpr std::string_view JOIN_LOBBY_SUCCESS = "JLS";  // reserved: neither sent nor handled
  static constexpr std::string_view READY_LOBBY = "1";
  static constexpr std::string_view ENTER_GAME_SCENE = "2";
  static constexpr std::string_view READY_GAME_SCENE = "3";
  static constexpr std::string_view START_GAME = "4";
  static constexpr std::string_view SPAWN_ENTITY = "5";
  static constexpr std::string_view CREATE_ENTITY_FROM_CLIENT = "6";
  static constexpr std::string_view CHANGE_CONTROL_COMMAND = "7";
  static constexpr std::string_view UPDATE_POSITION = "8";
  static constexpr std::string_view UPDATE_VELOCITY = "9";
  static constexpr std::string_view UPDATE_ANIMATION = "10";
  static constexpr std::string_view UPDATE_FACE_TO = "11";
  static constexpr std::string_view FIGHT_INFORMATION = "12";
  static constexpr std::string_view TAKE_DAME = "13";
  static constexpr std::string_view DIE = "14";
  static constexpr std::string_view MAGIC_SPAWN = "15";
  static constexpr std::string_view STOP_FIGHTING = "16";
  static constexpr std::string_view SEND_BUNDLE = "17";
  static constexpr std::string_view SEND_NAME = "18";
};

}  // namespace Varnhold::Pvp
