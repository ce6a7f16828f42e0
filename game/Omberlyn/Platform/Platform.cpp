/*
 * Answers the app's platform queries from two sources: version name and link opening go straight
 * to the engine's Application, while version code and tracking authorization go through one shared
 * implementation object.
 */
#include "Omberlyn/Platform/Platform.h"

#include <memory>

#include "Omberlyn/Platform/PlatformAndroid.h"
#include "stage/base/Url.h"
#include "stage/core/Application.h"

namespace Omberlyn {

namespace {

Internal::IPlatformImpl& Impl() {
  // Built on the first call and kept until the process exits; initialization of a function-local
  // static is thread-safe.
  static const std::unique_ptr<Internal::IPlatformImpl> impl = std::make_unique<Internal::PlatformAndroid>();
  return *impl;
}

}  // namespace

std::string Platform::GetVersionName() { return stage::Application::VersionName(); }

std::string Platform::GetVersionCode() { return Impl().GetVersionCode(); }

std::string Platform::MailLink(const std::string& recipient, const std::string& subject, const std::string& body) {
  // A raw "&" in the subject would start a new field; encoded it becomes "%26" and stays text.
  return "mailto:" + recipient + "?subject=" + stage::PercentEncodeComponent(subject) +
         "&body=" + stage::PercentEncodeComponent(body);
}

void Platform::SendMail(const std::string& recipient, const std::string& subject, const std::string& body) {
  stage::Application::OpenUrl(MailLink(recipient, subject, body));
}

stage::Task<void> Platform::RequestTrackingAuthorization() { return Impl().RequestTrackingAuthorization(); }

}  // namespace Omberlyn
