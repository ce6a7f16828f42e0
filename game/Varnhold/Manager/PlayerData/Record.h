// Single saved player facts read by analytics and a few screens (first preference namespace),
// the battle's in-memory empire flags, and the coin balance through the wallet.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Varnhold::Manager {

class Record final {
 public:
  Record() = delete;

  static constexpr std::string_view k_SelectedEmpire = "SelectedEmpire";
  static constexpr std::string_view k_Tutorial2BoosterMineHarderRetrack = "Tutorial2BoosterMineHarderRetrack";

  // Nothing saved, or "", reads "base".
  [[nodiscard]] static std::string SelectedEmpire();
  static void SetSelectedEmpire(const std::string& empire);
  [[nodiscard]] static bool IsBaseEmpire();
  // Stores "base" whatever the value, as the game always has.
  static void SetIsBaseEmpire(bool value);
  // "", "base" and "roman" always; any other empire once its "<empire>-empire-unlocked" is above 0.
  [[nodiscard]] static bool IsEmpireUnlocked(const std::string& empire);

  [[nodiscard]] static std::int32_t Tutorial2BoosterMineHarderRetrack();
  static void SetTutorial2BoosterMineHarderRetrack(std::int32_t value);

  // Memory only: false at every start, and nothing in the game sets them.
  [[nodiscard]] static bool IsRoman() { return isRoman_; }
  static void SetIsRoman(bool value) { isRoman_ = value; }
  [[nodiscard]] static bool IsEnemyRoman() { return isEnemyRoman_; }
  static void SetIsEnemyRoman(bool value) { isEnemyRoman_ = value; }

  // The wallet's coins (StoreManager).
  [[nodiscard]] static std::int32_t Coin();
  static void SetCoin(std::int32_t value);

 private:
  static inline bool isRoman_ = false;
  static inline bool isEnemyRoman_ = false;
};

}  // namespace Varnhold::Manager
