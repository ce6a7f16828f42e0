/*
 * Stores the lobby callback as the home callback that GoToLobby triggers.
 */
#include "Varnhold/Pvp/Battle/DialogDefeatedPvp.h"

namespace Varnhold::Pvp {

void DialogDefeatedPvp::SetGoToLobbyCallback(std::function<void()> callback) { SetHomeCallback(std::move(callback)); }

}  // namespace Varnhold::Pvp
