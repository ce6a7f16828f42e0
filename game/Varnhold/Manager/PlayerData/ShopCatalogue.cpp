/*
 * Turns catalogue text into coin and gem rows. Parse picks the target list from each section's
 * type, and ReadRows lets RowFault judge a row before ReadRow converts it. The row counts are
 * checked last, after all skipping, so refused rows count against the minimum. Skipped parts are
 * only logged, while a failure of the whole text goes back to the caller in the Result.
 */
#include "Varnhold/Manager/PlayerData/ShopCatalogue.h"

#include <cmath>
#include <string>
#include <utility>

#include "stage/base/Json.h"
#include "stage/base/Log.h"

namespace Varnhold::Manager {

namespace {

// Absent members read as their zero value; present ones must be what the shop can use.
bool IsCount(const stage::Json* member) {
  if (member == nullptr) return true;
  if (!member->is_number()) return false;
  const double value = member->get<double>();
  // The upper bound is the largest 32-bit signed value, so an accepted number fits std::int32_t.
  // 250 passes, while -1 fails the floor and 2.5 differs from its truncated value 2.
  return std::isfinite(value) && value >= 0.0 && value == std::trunc(value) && value <= 2147483647.0;
}

bool IsText(const stage::Json* member) { return member == nullptr || member->is_string(); }

// Why a row cannot be sold, or empty when it can. A fractional price would be charged truncated.
std::string RowFault(const stage::Json& row) {
  // The object test comes first because the member lookups below need an object. The first fault
  // found is the one reported.
  if (!row.is_object()) return "is not an object";
  if (!IsCount(stage::FindMember(row, "amount"))) return "has an amount that is not a whole number of 0 or more";
  if (!IsCount(stage::FindMember(row, "price"))) return "has a price that is not a whole number of 0 or more";
  if (!IsText(stage::FindMember(row, "package")) || !IsText(stage::FindMember(row, "sale"))) {
    return "has a package or sale that is not a text";
  }
  return {};
}

ElementShop ReadRow(const stage::Json& row) {
  ElementShop element;
  element.Package = stage::JsonValue(row, "package", "");
  element.Amount = stage::JsonValue<std::int32_t>(row, "amount", 0);
  element.AmountGem = stage::JsonValue<std::int32_t>(row, "amount_gem", 0);
  element.AmountCoin = stage::JsonValue<std::int32_t>(row, "amount_coin", 0);
  element.Price = stage::JsonValue<float>(row, "price", 0.0f);
  element.Sale = stage::JsonValue(row, "sale", "");
  return element;
}

std::vector<ElementShop> ReadRows(const stage::Json& section, const std::string& type) {
  std::vector<ElementShop> rows;
  const stage::Json elements = stage::JsonValue(section, "elements", stage::Json::array());
  for (std::size_t index = 0; index < elements.size(); ++index) {
    if (const std::string fault = RowFault(elements[index]); !fault.empty()) {
      // The index counts refused rows too, so the log gives the row's position in the source text.
      stage::Log::Warning("Skipping row " + std::to_string(index) + " of the \"" + type + "\" shop: it " + fault);
      continue;
    }
    rows.push_back(ReadRow(elements[index]));
  }
  return rows;
}

}  // namespace

stage::Result<ShopCatalogue> ShopCatalogue::Parse(std::string_view text) {
  auto parsed = stage::ParseJson(text);
  if (!parsed) return stage::Result<ShopCatalogue>::Fail(parsed.Error());
  if (!parsed.Value().is_object()) return stage::Result<ShopCatalogue>::Fail("the catalogue is not a JSON object");
  ShopCatalogue catalogue;
  for (const stage::Json& section : stage::JsonValue(parsed.Value(), "shops", stage::Json::array())) {
    const std::string type = stage::JsonValue(section, "type", "");
    // The type is compared exactly, unlike member names: "Coins" is an unknown type and leaves
    // both lists untouched.
    std::vector<ElementShop>* rows = type == "coins" ? &catalogue.coins : type == "gems" ? &catalogue.gems : nullptr;
    if (rows == nullptr) {
      stage::Log::Warning("Skipping the shop section of unknown type \"" + type + "\"");
      continue;
    }
    *rows = ReadRows(section, type);
  }
  // Six coin rows with one refused leave five, which fails the whole catalogue even if the gem
  // rows are complete.
  if (catalogue.coins.size() < kMinCoinsRows || catalogue.gems.size() < kMinGemsRows) {
    return stage::Result<ShopCatalogue>::Fail("the catalogue has " + std::to_string(catalogue.coins.size()) +
                                              " coin rows and " + std::to_string(catalogue.gems.size()) +
                                              " gem rows; the shop needs " + std::to_string(kMinCoinsRows) + " and " +
                                              std::to_string(kMinGemsRows));
  }
  return stage::Result<ShopCatalogue>::Ok(std::move(catalogue));
}

}  // namespace Varnhold::Manager
