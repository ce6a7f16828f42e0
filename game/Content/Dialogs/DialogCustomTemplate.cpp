// The custom dialog: the message above a centred row that arranges the caller's buttons in the
// order they are added; and the button template that row is filled from.
#include "Content/Dialogs/DialogKit.h"
#include "Content/Dialogs/DialogTemplates.h"
#include "Content/SmallDialogTemplates.h"
#include "Varnhold/Dialog/ButtonCustom.h"
#include "Varnhold/Dialog/DialogCustom.h"
#include "stage/core/Templates.h"
#include "stage/ui/HorizontalLayoutGroup.h"

namespace Content::Dialogs {

void BuildDialogCustom(stage::Object& root) {
  auto& dialog = root.AddComponent<Varnhold::Dialog::DialogCustom>();
  stage::Object& window = OpenDialogWindow(root, dialog, 0.6F, {700.0F, 380.0F});
  dialog.m_Message = &Paragraph(window, "Message", 34, {{620.0F, 200.0F}, {0.0F, 55.0F}});
  stage::RectTransform& row = stage::RectTransform::Create("Buttons", window);
  row.SetSizeDelta({660.0F, 96.0F});
  row.SetAnchoredPosition({0.0F, -120.0F});
  auto& layout = row.GetObject().AddComponent<stage::HorizontalLayoutGroup>();
  layout.SetSpacing(28.0F);
  layout.SetChildAlignment(stage::TextAnchor::MiddleCenter);
  dialog.m_ButtonContainer = &row;
  if (const stage::Object* button = stage::Templates::Load(kButtonCustomTemplate)) {
    dialog.m_ButtonCustom = button->GetComponent<Varnhold::Dialog::ButtonCustom>();
  }
}

void BuildButtonCustom(stage::Object& root) {
  constexpr stage::Vector2 kSize{200.0F, 80.0F};
  root.AddComponent<stage::RectTransform>().SetSizeDelta(kSize);
  auto& button = root.AddComponent<Varnhold::Dialog::ButtonCustom>();
  button.m_Button = &MakePill(root, kButtonGreen, kSize);
  button.m_Text = &PillLabel(root, "", kSize);
}

}  // namespace Content::Dialogs
