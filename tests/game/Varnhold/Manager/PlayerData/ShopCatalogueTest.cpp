/*
 * Feeds catalogue texts to the shop parser and checks what it keeps, skips or refuses. Catalogue
 * builds a text that is just large enough to be accepted, with one coin row and any extra sections
 * supplied by the test, so a single bad row is enough to tip the whole result into refusal.
 * Skipped parts are checked through the captured log.
 */
#include "Varnhold/Manager/PlayerData/ShopCatalogue.h"

#include <gtest/gtest.h>

#include <string>

#include "stage/base/Log.h"

namespace Varnhold::Manager::Testing {
namespace {

// Six coin rows and two gem rows, the least the shop's tiles need, after `extraSections`.
std::string Catalogue(const std::string& coinRow1, const std::string& extraSections = "") {
  // The given row lands at index 1, after "free". Extra sections come first in the list, so their
  // text must end with its own comma. The keys are in mixed case on purpose, as names are matched
  // without case.
  return R"({"Shops":[)" + extraSections + R"({"TYPE":"gems","elements":[{"package":"g0"},{"package":"free_gems","amount":5}]},
    {"type":"coins","ELEMENTS":[{"package":"free","amount":1000},)" +
         coinRow1 + R"(,{"package":"p2","amount":2,"price":2},{"package":"p3","amount":3,"price":3},
    {"package":"p4","amount":4,"price":4},{"package":"p5","amount":5,"price":5}]}]})";
}

TEST(ShopCatalogueTest, NamesMatchWithoutCaseAndALaterSectionReplacesAnEarlierOne) {
  const auto parsed = ShopCatalogue::Parse(Catalogue(R"({"PACKAGE":"p1","Amount":2000,"Price":10,"SALE":"hot"})",
                                                     R"({"type":"coins","elements":[{"package":"replaced"}]},)"));
  ASSERT_TRUE(parsed) << parsed.Error();
  ASSERT_EQ(parsed.Value().coins.size(), 6U);
  const ElementShop& row = parsed.Value().coins[1];
  EXPECT_EQ(row.Package, "p1");
  EXPECT_EQ(row.Amount, 2000);
  EXPECT_EQ(row.Price, 10.0F);
  EXPECT_EQ(row.Sale, "hot");
  // The earlier coin section held only "replaced"; finding "free" here, with six rows in all,
  // shows the sections are not merged.
  EXPECT_EQ(parsed.Value().coins[0].Package, "free");
  EXPECT_EQ(parsed.Value().gems[1].Amount, 5);
}

TEST(ShopCatalogueTest, AnUnknownSectionTypeIsSkippedWithOneLogLine) {
  // The capture has to exist before Parse runs, or the log line would be missed.
  stage::ScopedLogCapture log;
  const auto parsed = ShopCatalogue::Parse(
      Catalogue(R"({"package":"p1","amount":1,"price":1})", R"({"type":"bundles","elements":[{"package":"x"}]},)"));
  ASSERT_TRUE(parsed) << parsed.Error();
  EXPECT_EQ(log.Sink().Count("Skipping the shop section of unknown type \"bundles\""), 1U);
}

// A row that could charge or grant a wrong amount is dropped; the coin section is then one row
// short, so the whole catalogue is refused and the wallet falls back to the built-in one.
TEST(ShopCatalogueTest, RowsThatWouldChargeOrGrantWrongAmountsAreRefused) {
  // One fault per row: a fractional price, a negative price, a negative amount, an amount of 1e12,
  // an amount given as text, a package given as a number, and a row that is no object.
  for (const char* row : {R"({"package":"p1","amount":1,"price":50.9})", R"({"package":"p1","amount":1,"price":-5})",
                          R"({"package":"p1","amount":-100,"price":1})", R"({"package":"p1","amount":1e12,"price":1})",
                          R"({"package":"p1","amount":"lots","price":1})", R"({"package":7,"amount":1,"price":1})",
                          R"("not a row")"}) {
    stage::ScopedLogCapture log;
    const auto parsed = ShopCatalogue::Parse(Catalogue(row));
    EXPECT_FALSE(parsed) << row;
    // Rows are counted from 0 in the log, so row 1 is the one passed in.
    EXPECT_TRUE(log.Sink().Contains("Skipping row 1 of the \"coins\" shop")) << row;
  }
}

TEST(ShopCatalogueTest, TextsThatAreNoCatalogueAreRefused) {
  // The last text is well formed and has its two gem rows, but no coin section, which is enough to
  // refuse it.
  for (const char* text : {"", "{oops", "[1,2]", R"({"shops":[]})",
                           R"({"shops":[{"type":"gems","elements":[{"package":"a"},{"package":"b"}]}]})"}) {
    EXPECT_FALSE(ShopCatalogue::Parse(text)) << text;
  }
}

}  // namespace
}  // namespace Varnhold::Manager::Testing
