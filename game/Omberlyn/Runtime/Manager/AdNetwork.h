// Ad mediation networks, as reported with ad revenue.
#pragma once

namespace Omberlyn {

enum class AdNetwork {
  Adcove = 0,
  Adnook = 1,
  Adwave = 2,
  Inlet = 3,
  Ironwell = 4,
  Orbitnet = 5,
  Mintwell = 6,
  Pangrove = 7,
  Pubmark = 8,
  Smalto = 9,
  Tapwell = 10,
  ShellAds = 11,
  Liftwing = 12,
};

}  // namespace Omberlyn
