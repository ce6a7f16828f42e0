// Online settings shared by the game and its server: the zone, the lobby room, the room extension
// and the login code. The login code only tags the client's protocol version: the server checks
// it and grants nothing for it, and nobody logs it.
#pragma once

#include <string_view>

namespace Varnhold::Pvp {

inline constexpr std::string_view kZoneName = "BasicExamples";
inline constexpr std::string_view kLobbyRoomName = "TheLobby";
inline constexpr std::string_view kGameRoomGroup = "games";
inline constexpr std::string_view kExtensionId = "VarnholdExtension";
inline constexpr std::string_view kExtensionClass = "com.omberlyn.varnhold.VarnholdExtension";
inline constexpr std::string_view kDefaultLoginCode = "VH1P2026";
inline constexpr int kProbePort = 9933;

}  // namespace Varnhold::Pvp
