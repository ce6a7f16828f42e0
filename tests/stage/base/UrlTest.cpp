/*
 * Checks percent-encoding byte by byte: "é" becomes its two UTF-8 bytes, and the explicit length 2
 * carries the NUL byte into the input.
 */
#include "stage/base/Url.h"

#include <gtest/gtest.h>

namespace stage {
namespace {

TEST(UrlTest, PercentEncodesEverythingButUnreservedCharacters) {
  EXPECT_EQ(PercentEncodeComponent("AZaz09-._~"), "AZaz09-._~");
  EXPECT_EQ(PercentEncodeComponent("a b+c&d=e?f/g#h%"), "a%20b%2Bc%26d%3De%3Ff%2Fg%23h%25");
  EXPECT_EQ(PercentEncodeComponent("é"), "%C3%A9");
  EXPECT_EQ(PercentEncodeComponent(std::string_view("\0\xFF", 2)), "%00%FF");
  EXPECT_EQ(PercentEncodeComponent(""), "");
}

}  // namespace
}  // namespace stage
