// The in-game answer to the notification stand-in's "ask" mode: a modal Allow / Deny prompt that
// answers every request pending while it shows. Without a prompt the package answers by itself.
#pragma once

#include <string>
#include <vector>

#include "stage/base/Liveness.h"
#include "stage/core/Handle.h"
#include "stage/sdk/NotificationPackage.h"

namespace stage::sdkview {

class PermissionPrompt final {
 public:
  // Takes over the package's "ask" requests. A request still pending when this goes gets
  // `answerWhenGone`, so the game never waits on a prompt nobody can see.
  PermissionPrompt(sdk::NotificationPackage& package, std::string productName, bool answerWhenGone);
  ~PermissionPrompt();
  PermissionPrompt(const PermissionPrompt&) = delete;
  PermissionPrompt& operator=(const PermissionPrompt&) = delete;

  [[nodiscard]] bool Showing() const { return object_.Alive(); }
  // What the buttons do: answers every pending request and closes the prompt.
  void Answer(bool allowed);

 private:
  void Ask(const sdk::NotificationPermissionRequest& request);
  void Build();

  std::string productName_;
  bool answerWhenGone_;
  std::vector<sdk::NotificationPermissionRequest> pending_;
  Handle<Object> object_;
  LifeAnchor life_;
};

}  // namespace stage::sdkview
