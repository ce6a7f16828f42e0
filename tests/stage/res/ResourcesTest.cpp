/*
 * Checks how resource names become files below an asset root, and that no name can reach outside
 * it. Each test writes real files into a temporary directory whose assets folder serves as the
 * root. Lookups then go through CheckPath, Resolve or LoadText, which return either a value or an
 * error text. The root is shared by the whole process, so the fixture sets it before a test and
 * clears it afterwards.
 */
#include "stage/res/Resources.h"

#include <gtest/gtest.h>

#include <fstream>

#include "stage/base/TempDirectory.h"

namespace stage {
namespace {

class ResourcesTest : public ::testing::Test {
 protected:
  ResourcesTest() { Resources::SetRoot(root_.Path() / "assets"); }
  ~ResourcesTest() override { Resources::SetRoot({}); }

  // Paths are relative to the temporary directory, one level above the root, so a test can also
  // place files that must stay out of reach.
  void Write(const std::filesystem::path& relative, std::string_view text) const {
    const auto path = root_.Path() / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }

  test::TempDirectory root_;
};

TEST_F(ResourcesTest, PathsThatCouldLeaveTheRootAreRefused) {
  // Both files exist, so a path that got through would really load something instead of failing as
  // missing.
  Write("secret.json", "{}");
  Write("assets/Configs/ok.json", "{}");
  // The last entry gives its length, 16, because the view would otherwise end at the NUL and
  // become the valid name Configs/ok.
  const std::vector<std::string_view> refused{"",           "/etc/passwd", "../secret",   "Configs/../../secret",
                                             "..",         "Configs/..",  "Configs\\ok", "Configs//ok",
                                             "Configs/",   std::string_view("Configs/ok\0.json", 16)};
  for (const std::string_view path : refused) {
    const auto check = Resources::CheckPath(path);
    EXPECT_FALSE(check) << path;
    EXPECT_FALSE(Resources::LoadText(path)) << path;
  }
  // Two dots are refused as a whole path component, not as the start of a name such as ..ok.
  for (const std::string_view path : {"Configs/ok", "Configs/ok.json", "./Configs/ok", "Configs/..ok"}) {
    EXPECT_TRUE(Resources::CheckPath(path)) << path;
  }
}

TEST_F(ResourcesTest, LinksOutOfTheRootAreRefused) {
  Write("secret.json", "{\"secret\":1}");
  Write("assets/Configs/keep.json", "{}");
  // The name Configs/leak is harmless as text, so the refusal has to come from where the link
  // leads.
  std::filesystem::create_symlink(root_.Path() / "secret.json", root_.Path() / "assets/Configs/leak.json");
  const auto leaked = Resources::LoadText("Configs/leak");
  EXPECT_FALSE(leaked);
}

TEST_F(ResourcesTest, TextLookupTriesTheNameThenJsonThenTxt) {
  Write("assets/Configs/both.json", "json");
  Write("assets/Configs/both.txt", "txt");
  // The three leading bytes are a UTF-8 byte order mark, which loading must strip from the text.
  Write("assets/Configs/plain.txt", "\xEF\xBB\xBFplain");
  Write("assets/Configs/exact", "exact");
  Write("assets/Configs/exact.json", "not this");
  // This makes dir.json a folder, which must not count as a match for Configs/dir.
  Write("assets/Configs/dir.json/inner", "x");
  EXPECT_EQ(Resources::LoadText("Configs/both").Value(), "json");
  EXPECT_EQ(Resources::LoadText("Configs/both.txt").Value(), "txt");
  EXPECT_EQ(Resources::LoadText("Configs/plain").Value(), "plain");
  // A file with exactly the given name wins before any extension is tried.
  EXPECT_EQ(Resources::LoadText("Configs/exact").Value(), "exact");
  EXPECT_FALSE(Resources::LoadText("Configs/dir"));
}

TEST_F(ResourcesTest, ResolveTriesTheGivenExtensionsInOrder) {
  Write("assets/Sprites/unit.png", "png");
  Write("assets/Sprites/unit.bmp", "bmp");
  const auto found = Resources::Resolve("Sprites/unit", {".bmp", ".png"});
  ASSERT_TRUE(found) << found.Error();
  EXPECT_EQ(found.Value(), root_.Path() / "assets/Sprites/unit.bmp");
  // Without a list of extensions just the name itself is tried, and no file is called plain unit.
  EXPECT_FALSE(Resources::Resolve("Sprites/unit"));
}

TEST_F(ResourcesTest, MissingResourceNamesWhatWasTried) {
  const auto missing = Resources::LoadText("Configs/pve_level_v2");
  ASSERT_FALSE(missing);
  EXPECT_NE(missing.Error().find("Configs/pve_level_v2"), std::string::npos);
  EXPECT_NE(missing.Error().find(".json"), std::string::npos);
}

TEST_F(ResourcesTest, RootComesFromTheSetterThenTheEnvironmentThenTheBuild) {
  EXPECT_EQ(Resources::Root(), root_.Path() / "assets");
  // An empty path drops the explicit root and lets the next source decide.
  Resources::SetRoot({});
  ::setenv("VARNHOLD_ASSETS", root_.Path().c_str(), 1);
  // The variable is taken as the root itself, with no assets folder added, and is read at the time
  // of the call.
  EXPECT_EQ(Resources::Root(), root_.Path());
  ::unsetenv("VARNHOLD_ASSETS");
  EXPECT_EQ(Resources::Root(), std::filesystem::path(VARNHOLD_SOURCE_DIR) / "assets");
}

}  // namespace
}  // namespace stage
