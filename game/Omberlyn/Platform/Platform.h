// Static queries of the device and the app: version name and code, a prepared mail, the
// tracking-authorization request.
#pragma once

#include <string>

#include "stage/task/Task.h"

namespace Omberlyn {

class Platform final {
 public:
  Platform() = delete;

  // The build's version name, as the engine reports it.
  [[nodiscard]] static std::string GetVersionName();
  [[nodiscard]] static std::string GetVersionCode();
  // Opens the mail app on a "mailto:" link. Subject and body are percent-encoded whole, so text
  // in them cannot add recipients or cut the link short; the recipient is the caller's, as given.
  static void SendMail(const std::string& recipient, const std::string& subject, const std::string& body);
  // The link SendMail opens.
  [[nodiscard]] static std::string MailLink(const std::string& recipient, const std::string& subject,
                                            const std::string& body);
  [[nodiscard]] static stage::Task<void> RequestTrackingAuthorization();
};

}  // namespace Omberlyn
