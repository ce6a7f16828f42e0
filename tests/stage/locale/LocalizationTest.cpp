/*
 * Checks the translation tables and the class that serves them. The LocaleTables tests read the
 * JSON resources directly and compare the locales in kLocales with English, so a failure names the
 * locale code and usually the key. The Localization tests go through the class itself, first over
 * the shipped tables and then, in the fixture, through a loader that answers from an in-memory
 * map, where broken and absent tables can be staged. The fixture also captures the log, since
 * fallbacks and missing keys are expected to leave a line there.
 */
#include "stage/locale/Localization.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "stage/base/Json.h"
#include "stage/base/Log.h"
#include "stage/res/Resources.h"

namespace stage {
namespace {

std::set<std::string> KeysOf(const Json& table) {
  std::set<std::string> keys;
  for (const auto& item : table.items()) keys.insert(item.key());
  return keys;
}

// A table that is missing or does not parse is a non-fatal failure and comes back as an empty
// object. The caller's loop therefore goes on to the next locale instead of ending at the first
// bad one.
Json ReadShippedTable(std::string_view code) {
  const auto text = Resources::LoadText("locale/" + std::string(code) + ".json");
  EXPECT_TRUE(text.HasValue()) << code << ": " << text.Error();
  if (!text) return Json::object();
  const auto json = ParseJson(text.Value());
  EXPECT_TRUE(json.HasValue()) << code << ": " << json.Error();
  return json ? json.Value() : Json::object();
}

TEST(LocaleTables, EveryTableIsValidJsonWithExactlyTheEnglishKeys) {
  const Json english = ReadShippedTable("en");
  ASSERT_TRUE(english.is_object());
  const auto keys = KeysOf(english);
  // With no English keys the comparisons below would have nothing to check, so the test stops
  // here.
  ASSERT_FALSE(keys.empty());
  for (const auto code : Localization::kLocales) {
    const Json table = ReadShippedTable(code);
    ASSERT_TRUE(table.is_object()) << code;
    for (const auto& item : table.items()) {
      EXPECT_TRUE(item.value().is_string()) << code << ": " << item.key();
      EXPECT_FALSE(item.value().get<std::string>().empty()) << code << ": " << item.key();
    }
    const auto theirs = KeysOf(table);
    // Two one-way loops instead of one set comparison, so that the failure names the key and says
    // whether it is lacking or extra.
    for (const auto& key : keys) EXPECT_TRUE(theirs.contains(key)) << code << " lacks " << key;
    for (const auto& key : theirs) EXPECT_TRUE(keys.contains(key)) << code << " has the extra key " << key;
  }
}

TEST(LocaleTables, PlaceholdersSurviveTranslation) {
  const Json english = ReadShippedTable("en");
  for (const auto code : Localization::kLocales) {
    const Json table = ReadShippedTable(code);
    for (const auto& item : english.items()) {
      for (const char* placeholder : {"{0}", "{1}"}) {
        // The search is for the bare text: "{0:D2}" does not contain "{0}".
        const bool inEnglish = item.value().get<std::string>().find(placeholder) != std::string::npos;
        const bool inTable = JsonAs<std::string>(table.value(item.key(), Json()), "").find(placeholder) != std::string::npos;
        EXPECT_EQ(inEnglish, inTable) << code << ": " << item.key() << " " << placeholder;
      }
    }
  }
}

TEST(LocaleTables, TranslationsAreNotEnglishCopies) {
  const Json english = ReadShippedTable("en");
  for (const auto code : Localization::kLocales) {
    // English compared with itself would count all its keys as copies.
    if (code == "en") continue;
    const Json table = ReadShippedTable(code);
    int copies = 0;
    // A key the table lacks reads as null, which differs from the English string and so does not
    // count as a copy.
    for (const auto& item : english.items()) copies += table.value(item.key(), Json()) == item.value() ? 1 : 0;
    // A word may be spelt alike in two languages ("Archer" in French), never a whole table.
    EXPECT_LE(copies, 2) << code;
  }
}

TEST(Localization, ShippedTablesTranslateTheStartUpTexts) {
  Localization localization;
  EXPECT_EQ(localization.Locale(), "en");
  EXPECT_EQ(localization.Translate("loading"), "Loading...");
  localization.SetLocale("ru");
  EXPECT_EQ(localization.Translate("langue"), "Язык");
  localization.SetLocale("ja");
  EXPECT_EQ(localization.Translate("level", 12), "レベル 12");
}

TEST(Localization, EveryLanguageHasItsOwnNameForThePicker) {
  std::set<std::string_view> names;
  for (const auto code : Localization::kLocales) {
    EXPECT_FALSE(Localization::NativeName(code).empty()) << code;
    names.insert(Localization::NativeName(code));
  }
  // The set drops duplicates, so the sizes match only if no two locales share a name.
  EXPECT_EQ(names.size(), Localization::kLocales.size());
  EXPECT_EQ(Localization::NativeName("id"), "Bahasa\nIndonesia");
  EXPECT_EQ(Localization::NativeName("ja"), "日本語");
  EXPECT_TRUE(Localization::NativeName("xx").empty());
}

// Members are built in declaration order, so tables_ is filled and the log is being captured
// before localization_ is constructed and can first call the loader. The loader holds this and
// looks into tables_ at the time of the call.
class InMemoryLocalization : public ::testing::Test {
 protected:
  InMemoryLocalization()
      : localization_([this](std::string_view code) -> Result<std::string> {
          const auto found = tables_.find(std::string(code));
          if (found == tables_.end()) return Result<std::string>::Fail("no table");
          return Result<std::string>::Ok(found->second);
        }) {}

  // German lacks "wave" and has a number under "count", French is valid JSON but an array, and
  // Italian breaks off before its value. Korean has no entry, so the loader fails for it.
  std::map<std::string, std::string> tables_{
      {"en", R"({"level": "Level {0}", "wave": "Wave {0}/{1}", "timer": "{0:D2}:{1:D2}", "langue": "Language"})"},
      {"de", R"({"level": "Stufe {0}", "langue": "Sprache", "count": 3})"},
      {"fr", R"(["not", "an", "object"])"},
      {"it", R"({"broken": )"}};
  ScopedLogCapture log_;
  Localization localization_;
};

TEST_F(InMemoryLocalization, UnknownOrUnreadableLocalesFallBackToEnglishWithALogLine) {
  for (const char* code : {"xx", "", "EN", "fr", "it", "ko"}) {
    // Starting from German proves that the English text comes from the fallback and is not left
    // over. The log is cleared after this switch so that the record found below belongs to the
    // call under test.
    localization_.SetLocale("de");
    log_.Sink().Clear();
    localization_.SetLocale(code);
    EXPECT_EQ(localization_.Locale(), "en") << code;
    EXPECT_EQ(localization_.Translate("langue"), "Language") << code;
    EXPECT_FALSE(log_.Sink().Records().empty()) << code;
  }
}

// English has "wave", yet German answers with the key itself: a single missing text does not fall
// back to English.
TEST_F(InMemoryLocalization, MissingKeyReadsAsTheKeyAndIsLoggedOnce) {
  localization_.SetLocale("de");
  EXPECT_EQ(localization_.Translate("wave"), "wave");
  EXPECT_EQ(localization_.Translate("wave"), "wave");
  EXPECT_EQ(localization_.Translate("count"), "count") << "a text that is not a string is left out";
  EXPECT_EQ(log_.Sink().Count("\"wave\""), 1U);
  EXPECT_FALSE(localization_.Has("wave"));
  EXPECT_TRUE(localization_.Has("level"));
}

TEST_F(InMemoryLocalization, ArgumentsGoThroughTheCompositeFormatter) {
  EXPECT_EQ(localization_.Translate("level", 7), "Level 7");
  EXPECT_EQ(localization_.Translate("wave", 2, 5), "Wave 2/5");
  EXPECT_EQ(localization_.Translate("timer", 3, 7), "03:07");
  EXPECT_EQ(localization_.Translate("wave", 2), "Wave 2/{1}") << "a missing argument leaves its placeholder";
  localization_.SetLocale("de");
  EXPECT_EQ(localization_.Translate("level", 7), "Stufe 7");
}

// The listener hears the locale that results, not the code asked for. The first "de" is a change
// and the second is not; "xx" falls back and is heard as "en"; the last "en" changes nothing,
// which leaves two entries.
TEST_F(InMemoryLocalization, LocaleChangedIsRaisedOnlyForARealChange) {
  std::vector<std::string> seen;
  auto connection = localization_.LocaleChanged.Connect([&](const std::string& code) { seen.push_back(code); });
  localization_.SetLocale("de");
  localization_.SetLocale("de");
  localization_.SetLocale("xx");
  localization_.SetLocale("en");
  EXPECT_EQ(seen, (std::vector<std::string>{"de", "en"}));
}

}  // namespace
}  // namespace stage
