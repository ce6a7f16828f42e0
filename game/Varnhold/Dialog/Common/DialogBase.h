// What every modal window shares: attachment to a canvas, the 0.25 s fades, destruction after
// hiding, the four callback lists, the close button and the outside tap, and the analytics screen
// stack. Concrete dialogs derive through Dialog<T>.
#pragma once

#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "Varnhold/Dialog/Common/IDialog.h"
#include "stage/core/Component.h"
#include "stage/core/Handle.h"
#include "stage/tween/Tween.h"
#include "stage/ui/Canvas.h"
#include "stage/ui/CanvasGroup.h"

namespace Varnhold::Dialog {

class DialogBase : public stage::Component, public IDialog {
 public:
  static constexpr double kFadeSeconds = 0.25;

  // Set in the template: the opacity group of the dialog's root panel.
  stage::Handle<stage::CanvasGroup> canvasGroup;

  // The analytics category of the dialog's buttons.
  [[nodiscard]] virtual std::string Category() const { return ""; }
  [[nodiscard]] stage::Canvas* Canvas() const { return canvas_.Get(); }
  void SetCanvas(stage::Canvas* canvas) { canvas_ = canvas; }

  // Attaches the dialog under the canvas, keeping its local pose, and fades it in.
  virtual void Show(stage::Canvas& canvas);
  // Fades out and destroys the dialog. Only the first call acts, so the hide actions run once.
  void Hide();
  // Destroys the dialog at once, without fade or hide actions.
  void HideImmediately();
  void OnButtonCloseClicked();
  virtual void OnClickOutSide();

  // The four callback lists, also for callers that only know a dialog by its class name.
  void AddWillShow(std::function<void()> action) { willShowActions.push_back(std::move(action)); }
  void AddDidShow(std::function<void()> action) { didShowActions.push_back(std::move(action)); }
  void AddWillHide(std::function<void()> action) { willHideActions.push_back(std::move(action)); }
  void AddDidHide(std::function<void()> action) { didHideActions.push_back(std::move(action)); }

 protected:
  DialogBase() = default;
  DialogBase(const DialogBase&) = default;

  // The class name without its namespace.
  [[nodiscard]] static std::string SimpleTypeName(const std::type_info& type);
  // The template filed under the dialog name, or null (logged).
  [[nodiscard]] static const stage::Object* FindTemplate(const std::string& name);
  // A copy of a template that carries no dialog of the wanted class: logged and thrown away.
  static void Discard(stage::Object& instance, const std::string& name);

  // The screen name pushed on the analytics screen stack while the dialog exists.
  [[nodiscard]] virtual std::string Screen() const = 0;
  void OnCreate() override;
  void OnDestroy() override;

  bool m_CloseClicked = false;
  bool m_OutSideClicked = false;

 private:
  using Actions = std::vector<std::function<void()>>;

  // Runs a copy, so an action that adds to its own list does not disturb the run.
  static void Run(const Actions& actions);
  // Tap sound, click event and hide, once per latch.
  void OnLatchedClick(bool& latch, const std::string& buttonName);
  // Fades to `alpha` on unscaled time, so a dialog shown while the game is paused still appears.
  void Fade(float alpha, std::function<void()> onComplete);
  // The did-show actions of the current show, once.
  void FinishShow();

  Actions willShowActions;
  Actions didShowActions;
  Actions willHideActions;
  Actions didHideActions;
  stage::Handle<stage::Canvas> canvas_;
  stage::Tween fade_;
  bool hiding_ = false;
  bool showPending_ = false;
};

}  // namespace Varnhold::Dialog
