/*
 * Checks a text formatter with numbered placeholders and the number helpers beside it. Most tests
 * list pairs of expected and actual text, which ExpectCases compares one by one. Placeholders that
 * cannot be filled are expected to stay in the result, so a bad pattern shows up in the text and
 * does not raise an error.
 */
#include "stage/base/Format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace stage {
namespace {

struct FormatCase {
  std::string expected;
  std::string actual;
};

// A mismatch does not end the loop, so one run reports all wrong cases, numbered from 0 in list
// order.
void ExpectCases(const std::vector<FormatCase>& cases) {
  for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(cases[i].actual, cases[i].expected) << "case " << i;
}

TEST(FormatTest, FillsIndexedPlaceholdersInAnyOrderAndRepeated) {
  ExpectCases({
      {"Version 1.2 - Build 7", Format("Version {0} - Build {1}", "1.2", 7)},
      {"b a b", Format("{1} {0} {1}", "a", "b")},
      {"no placeholders", Format("no placeholders")},
      {"True/False", Format("{0}/{1}", true, false)},
      {"-42 18446744073709551615", Format("{0} {1}", -42, std::numeric_limits<std::uint64_t>::max())},
      {"-9223372036854775808", Format("{0}", std::numeric_limits<std::int64_t>::min())},
      {"[LevelView] Statue not found", Format("[LevelView] {0} not found", std::string("Statue"))},
  });
}

// D pads the digits with zeros and leaves the sign out of the width, so -5 becomes -05. N and F
// round halves away from zero: 2.5 gives 3. 2.675f gives 2.68 although the stored float lies
// slightly below 2.675, so rounding works on its short decimal text. A value that rounds to zero
// loses its minus sign.
TEST(FormatTest, AppliesNumericSpecifiers) {
  ExpectCases({
      {"01:02:03", Format("{0:D2}:{1:D2}:{2:D2}", 1, 2, 3)},
      {"123", Format("{0:D2}", 123)},
      {"-05", Format("{0:D2}", -5)},
      {"7", Format("{0:D}", 7)},
      {"1,234,567", Format("{0:N0}", 1234567)},
      {"-1,234,567", Format("{0:N0}", -1234567)},
      {"999", Format("{0:N0}", 999)},
      {"1,000.00", Format("{0:N}", 1000)},
      {"1,234.50", Format("{0:N2}", 1234.5)},
      {"1,235", Format("{0:N0}", 1234.5)},
      {"3", Format("{0:F0}", 2.5)},
      {"2.3", Format("{0:F1}", 2.25f)},
      {"2.68", Format("{0:F2}", 2.675f)},
      {"0.10", Format("{0:F2}", 0.1f)},
      {"10.0", Format("{0:F1}", 9.96)},
      {"0.00", Format("{0:F2}", -0.001)},
      {"-1.50", Format("{0:f2}", -1.5)},
      {"12.00", Format("{0:F2}", 12)},
      {"0.001", Format("{0:F3}", 0.0005)},
      {"1,000,000", Format("{0:n0}", 999999.7)},
  });
}

// Doubles show at most 15 significant digits and floats 7, which hides their binary error.
// Infinity ignores the specifier.
TEST(FormatTest, DefaultTextsOfFloatsAndDoubles) {
  ExpectCases({
      {"0.1", Format("{0}", 0.1f)},
      {"1.5", Format("{0}", 1.5)},
      {"0.333333333333333", Format("{0}", 1.0 / 3.0)},
      {"0.3333333", Format("{0}", 1.0f / 3.0f)},
      {"NaN", Format("{0}", std::numeric_limits<float>::quiet_NaN())},
      {"-Infinity", Format("{0:F2}", -std::numeric_limits<double>::infinity())},
  });
}

// Doubled braces are read from the left: in {{{0}}} the first two give a brace, {0} is filled, and
// the last two give the closing brace.
TEST(FormatTest, EscapedBraces) {
  ExpectCases({
      {"{0}", Format("{{0}}", 5)},
      {"{5}", Format("{{{0}}}", 5)},
      {"a}b{c", Format("a}}b{{c")},
  });
}

// An index without an argument, an unknown specifier, or D on a fraction leaves the placeholder
// untouched, and valid ones after it are still filled.
TEST(FormatTest, UnfillablePlaceholdersStayAsWritten) {
  ExpectCases({
      {"x {1} y", Format("x {1} y", "only one")},
      {"{0}", Format("{0}")},
      {"{abc} 1", Format("{abc} {0}", 1)},
      {"{} {-1} { 0}", Format("{} {-1} { 0}", 1)},
      {"{0:X4} {0:0.00} {0:D123}", Format("{0:X4} {0:0.00} {0:D123}", 1)},
      {"{0:D2}", Format("{0:D2}", 1.5)},
      {"open { 1", Format("open { {0}", 1)},
      {"tail {0", Format("tail {0", 1)},
      {"lone } brace 1", Format("lone } brace {0}", 1)},
      {"{99999999999999999999}", Format("{99999999999999999999}", 1)},
  });
}

TEST(FormatTest, StringsAndBooleansIgnoreSpecifiers) {
  ExpectCases({
      {"abc", Format("{0:D2}", "abc")},
      {"True", Format("{0:N2}", true)},
  });
}

TEST(FormatTest, ArgumentsAreNeverReadAsCompositeText) {
  // The inserted {1} must survive, so filled text is not scanned again.
  EXPECT_EQ(Format("{0} and {1}", "{1}", "%s{}"), "{1} and %s{}");
}

// The smallest 64-bit integer has no positive counterpart, so grouping cannot simply negate it.
// FloatText switches to exponents at 1E+07 and for 0.00001, while 0.0001 stays plain.
// RoundTripText spends up to 17 digits so that the exact double can be read back.
TEST(FormatTest, NumberHelpers) {
  ExpectCases({
      {"0", FormatGrouped(0)},
      {"-1,000", FormatGrouped(-1000)},
      {"-9,223,372,036,854,775,808", FormatGrouped(std::numeric_limits<std::int64_t>::min())},
      {"0.1", FloatText(0.1f)},
      {"1234568", FloatText(1234567.8f)},
      {"1E+07", FloatText(1.0e7f)},
      {"1E-05", FloatText(0.00001f)},
      {"0.0001", FloatText(0.0001f)},
      {"0", FloatText(-0.0)},
      {"100", FloatText(100.0f)},
      {"0.1", RoundTripText(0.1)},
      {"0.30000000000000004", RoundTripText(0.1 + 0.2)},
      {"Infinity", RoundTripText(std::numeric_limits<double>::infinity())},
  });
}

}  // namespace
}  // namespace stage
