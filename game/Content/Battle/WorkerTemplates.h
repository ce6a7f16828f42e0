// The units that do not march in the army's line: the miner, and the archer that mans a statue's
// tower. Each runs its own tree over its own work component.
#pragma once

namespace Content {

inline constexpr const char* kMinerScript = "behavior/Miner";
inline constexpr const char* kArcherTowerScript = "behavior/ArcherTower";

// Registers "Prefabs/Entities/Miner" and "Prefabs/Entities/ArcherTower"; calling it again
// replaces them.
void RegisterWorkerTemplates();

}  // namespace Content
