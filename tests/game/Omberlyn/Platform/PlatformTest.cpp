#include "Omberlyn/Platform/Platform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Omberlyn/Platform/AndroidVersion.h"
#include "Omberlyn/Platform/PlatformAndroid.h"
#include "Omberlyn/Platform/PlatformEditor.h"
#include "stage/core/Application.h"
#include "stage/sdk/NotificationStandIn.h"

namespace Omberlyn::test {
namespace {

class PlatformTest : public ::testing::Test {
 protected:
  PlatformTest() {
    // The opener keeps `this`, so the destructor has to reset the Application; its body runs
    // before opened_ is destroyed.
    stage::Application::SetUrlOpener([this](const std::string& url) { opened_.push_back(url); });
  }
  ~PlatformTest() override { stage::Application::Reset(); }
  PlatformTest(const PlatformTest&) = delete;
  PlatformTest& operator=(const PlatformTest&) = delete;

  std::vector<std::string> opened_;
};

TEST_F(PlatformTest, VersionNameAndCodeComeFromTheBuild) {
  stage::Application::SetVersionName("0.1.0");
  stage::Application::SetVersionCode(17);
  EXPECT_EQ(Platform::GetVersionName(), "0.1.0");
  EXPECT_EQ(Platform::GetVersionCode(), "17");
}

TEST_F(PlatformTest, EditorHasNoVersionCode) {
  stage::Application::SetVersionCode(17);
  // The editor answers "-1" even though a version code has been set.
  EXPECT_EQ(Internal::PlatformEditor().GetVersionCode(), "-1");
}

TEST_F(PlatformTest, TrackingAuthorizationIsAlreadyComplete) {
  EXPECT_TRUE(Platform::RequestTrackingAuthorization().IsDone());
  EXPECT_FALSE(Platform::RequestTrackingAuthorization().IsFaulted());
  EXPECT_TRUE(Internal::PlatformAndroid().RequestTrackingAuthorization().IsDone());
  EXPECT_TRUE(Internal::PlatformEditor().RequestTrackingAuthorization().IsDone());
}

struct MailCase {
  std::string subject;
  std::string body;
  std::string link;
};

TEST_F(PlatformTest, SendMailOpensAnEscapedMailtoLink) {
  // Spaces become %20 and not a plus, and a real plus becomes %2B, so the two stay distinct. An
  // ampersand turns into %26, and "é" is escaped as its two UTF-8 bytes, C3 and A9.
  const std::vector<MailCase> cases{
      {"Hello there", "Good game", "mailto:help@example.com?subject=Hello%20there&body=Good%20game"},
      // Text in the subject or body can neither add a recipient nor cut the link short.
      {"a&cc=x@y", "why? #1", "mailto:help@example.com?subject=a%26cc%3Dx%40y&body=why%3F%20%231"},
      {"Café", "a+b", "mailto:help@example.com?subject=Caf%C3%A9&body=a%2Bb"},
  };
  for (const MailCase& c : cases) {
    // Emptied for each case, so the comparison below also proves that exactly one link was opened.
    opened_.clear();
    Platform::SendMail("help@example.com", c.subject, c.body);
    EXPECT_EQ(opened_, std::vector<std::string>{c.link}) << c.subject;
  }
}

TEST_F(PlatformTest, SdkLevelIsTheStandInSetting) {
  stage::sdk::NotificationSettings settings;
  settings.androidSdkLevel = 30;
  stage::sdk::NotificationStandIn::Install(settings);
  EXPECT_EQ(Internal::AndroidVersion::SDKInt(), 30);
  stage::sdk::NotificationStandIn::Uninstall();
  EXPECT_EQ(Internal::AndroidVersion::SDKInt(), 33);
  stage::sdk::NotificationStandIn::Uninstall();
}

}  // namespace
}  // namespace Omberlyn::test
