// The question whether to skip the tutorial battle: yes and no each run the opener's answer
// before the dialog fades out. Only the first answer counts.
#pragma once

#include <functional>
#include <string>

#include "Varnhold/Dialog/Common/Dialog.h"
#include "stage/core/Handle.h"
#include "stage/ui/Button.h"

namespace Varnhold::Dialog {

class DialogSkipTutorial final : public stage::ComponentOf<DialogSkipTutorial, Dialog<DialogSkipTutorial>> {
 public:
  // Set in the template.
  stage::Handle<stage::Button> buttonYes;
  stage::Handle<stage::Button> buttonNo;

  void SetYesNoClicked(std::function<void()> yes, std::function<void()> no);
  void OnYesButtonClicked() { Answer("Yes Button", yesCallback_); }
  void OnNoButtonClicked() { Answer("No Button", noCallback_); }

 protected:
  [[nodiscard]] std::string Screen() const override { return "display_skip_tutorial"; }
  void OnCreate() override;

 private:
  void Answer(const std::string& buttonName, const std::function<void()>& callback);

  std::function<void()> yesCallback_;
  std::function<void()> noCallback_;
  bool answered_ = false;
};

}  // namespace Varnhold::Dialog
