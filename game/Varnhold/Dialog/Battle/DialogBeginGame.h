// The banner that opens a campaign battle: the mode's title and goal over the paused battle. A
// tap outside it, once it has faded in, hides it; the level scene resumes the battle then.
#pragma once

#include <string>

#include "Varnhold/Dialog/Common/Dialog.h"
#include "stage/core/Handle.h"
#include "stage/ui/Button.h"
#include "stage/ui/RectTransform.h"
#include "stage/ui/Text.h"

namespace Varnhold::Dialog {

class DialogBeginGame final : public stage::ComponentOf<DialogBeginGame, Dialog<DialogBeginGame>> {
 public:
  // Set in the template.
  stage::Handle<stage::Text> description;
  stage::Handle<stage::RectTransform> paper;
  stage::Handle<stage::Text> title;
  // The backdrop's button: a tap beside the banner.
  stage::Handle<stage::Button> outside;

  DialogBeginGame& SetTitle(const std::string& text);
  DialogBeginGame& SetDescription(const std::string& text);
  // The fade-in is over: from now on a tap outside hides the banner.
  void DoOpen() { didOpen_ = true; }
  // Hides without a sound or a click event; nothing during the fade-in.
  void OnClickOutSide() override;

 protected:
  [[nodiscard]] std::string Screen() const override { return "display_begin_game"; }
  void OnCreate() override;

 private:
  bool didOpen_ = false;
};

}  // namespace Varnhold::Dialog
