// The empire dialog: the empires' crests in a column on the left (the chosen one larger, framed
// in gold), and on the right the chosen empire's name, its talents and troops, and its unlock or
// select button; the base empire shows its own panel there instead.
#include <string>

#include "Content/Dialogs/DialogKit.h"
#include "Content/Dialogs/Upgrade/EmpireIcons.h"
#include "Content/Dialogs/Upgrade/UpgradeDialogTemplates.h"
#include "Content/Menu/MenuArt.h"
#include "Varnhold/Dialog/Upgrade/DialogEmpire.h"
#include "Varnhold/Dialog/Upgrade/DialogEmpireTalentEntry.h"
#include "Varnhold/Dialog/Upgrade/DialogEmpireTroopEntry.h"
#include "Varnhold/UI/Common/LocalizeText.h"
#include "stage/ui/HorizontalLayoutGroup.h"
#include "stage/ui/Toggle.h"
#include "stage/ui/ToggleGroup.h"
#include "stage/ui/VerticalLayoutGroup.h"

namespace Content::Dialogs {
namespace {

using Varnhold::Dialog::DialogEmpire;

constexpr stage::Vector2 kWindowSize{1160.0F, 640.0F};
// The panel spans x -240 to 540 and the toggle column -540 to -320, which leaves 40 units at each
// side of the 1160 wide window.
constexpr float kPanelX = 150.0F;
constexpr stage::Vector2 kPanelSize{780.0F, 520.0F};
constexpr stage::Vector2 kButtonSize{300.0F, 96.0F};
constexpr stage::Color kSelectBlue{0.34F, 0.56F, 0.86F, 1.0F};
constexpr stage::Color kShade{0.0F, 0.0F, 0.0F, 0.10F};

// One row of the crest column. The toggleName becomes the name of the toggle's object, while label
// is shown as written, without going through localisation.
struct Empire {
  const char* toggleName;
  const char* crest;
  const char* label;
};

// Builds from back to front: box, gold frame, parchment inner, crest, label. The toggle goes on
// the box and uses the frame as its check graphic, so the gold shows only for the chosen empire.
void EmpireToggle(stage::Object& column, stage::ToggleGroup& group, DialogEmpire& dialog, const Empire& empire) {
  const float size = DialogEmpire::kToggleSize;
  stage::RectTransform& box =
      Art::Panel(column, empire.toggleName, Art::kParchment, {{size, size}, {0.0F, 0.0F}}, 4.0F);
  stage::Image& frame = Plain(box.GetObject(), "Chosen", Art::kGold, {{size, size}, {0.0F, 0.0F}});
  stage::RectTransform& frameRect = *frame.GetObject().GetComponent<stage::RectTransform>();
  // Stretched anchors tie the frame to the box's size, so it follows when the box grows. The size
  // delta then counts as an addition to the box, which is why it is set to zero; the old value
  // would make the frame overshoot by its full size.
  frameRect.SetAnchors({0.0F, 0.0F}, {1.0F, 1.0F});
  frameRect.SetSizeDelta({0.0F, 0.0F});
  stage::Image& inner = Plain(box.GetObject(), "Inner", Art::kParchment, {{size, size}, {0.0F, 0.0F}});
  stage::RectTransform& innerRect = *inner.GetObject().GetComponent<stage::RectTransform>();
  innerRect.SetAnchors({0.0F, 0.0F}, {1.0F, 1.0F});
  // Stretched like the frame but 16 smaller, so 8 units of gold stay visible on each side at
  // whatever size the box has.
  innerRect.SetSizeDelta({-16.0F, -16.0F});
  stage::Image& crest = Menu::IconImage(box.GetObject(), "Crest", empire.crest, {{100.0F, 100.0F}, {0.0F, 12.0F}});
  // Anchored to the centre, the crest keeps its 100 x 100 size and its offset when the box is
  // resized.
  crest.GetObject().GetComponent<stage::RectTransform>()->SetAnchors({0.5F, 0.5F}, {0.5F, 0.5F});
  Art::Label(box.GetObject(), "Label", empire.label, 26, Art::kInk, {{size, 34.0F}, {0.0F, -50.0F}});
  auto& toggle = box.GetObject().AddComponent<stage::Toggle>();
  toggle.SetCheckGraphic(&frame);
  toggle.SetGroup(&group);
  // The toggles are stored in the order in which they are built, so an index in m_Toggles follows
  // the list in ToggleColumn.
  dialog.m_Toggles.emplace_back(&toggle);
}

void ToggleColumn(stage::Object& window, DialogEmpire& dialog) {
  stage::RectTransform& column = stage::RectTransform::Create("Toggles", window);
  column.SetSizeDelta({220.0F, kPanelSize.y});
  column.SetAnchoredPosition({-kWindowSize.x * 0.5F + 150.0F, -20.0F});
  // The layout group places the boxes, which is why EmpireToggle gives each of them a zero
  // position.
  auto& layout = column.GetObject().AddComponent<stage::VerticalLayoutGroup>();
  layout.SetSpacing(14.0F);
  layout.SetChildAlignment(stage::TextAnchor::MiddleCenter);
  auto& group = column.GetObject().AddComponent<stage::ToggleGroup>();
  // This order is both the order down the column and the order of m_Toggles: base, Roman, Viking.
  // The base entry takes its name from DialogEmpire, so that the dialog and this table share one
  // constant.
  for (const Empire& empire : {Empire{DialogEmpire::kBaseToggle, kBaseCrest, "Varnhold"},
                               Empire{"Roman", kRomanCrest, "Roman"}, Empire{"Viking", kVikingCrest, "Viking"}}) {
    EmpireToggle(column.GetObject(), group, dialog, empire);
  }
}

// Makes an empty container for entries that are added later, stacked downwards when column is true
// and side by side otherwise.
stage::Object& Layout(stage::Object& panel, const char* name, bool column, const Place& place) {
  stage::RectTransform& rect = stage::RectTransform::Create(name, panel);
  rect.SetSizeDelta(place.size);
  rect.SetAnchoredPosition(place.position);
  stage::LayoutGroup* layout = nullptr;
  if (column) {
    layout = &rect.GetObject().AddComponent<stage::VerticalLayoutGroup>();
  } else {
    layout = &rect.GetObject().AddComponent<stage::HorizontalLayoutGroup>();
  }
  layout->SetSpacing(10.0F);
  return rect.GetObject();
}

void EmpirePanel(stage::Object& window, DialogEmpire& dialog) {
  stage::RectTransform& panel = Art::Panel(window, "EmpirePanel", kShade, {kPanelSize, {kPanelX, -20.0F}});
  stage::Object& body = panel.GetObject();
  dialog.m_EmpireText = &Art::Label(body, "EmpireName", "", 44, Art::kInk, {{kPanelSize.x, 56.0F}, {0.0F, 222.0F}});
  Art::LocalizedLabel(body, "TalentsTitle", "talents", 30, Dialogs::kMuted, {{360.0F, 40.0F}, {-190.0F, 170.0F}});
  // Three talent entries of 92 with two gaps of 10 take 296 of the 300 units of height.
  dialog.m_TalentLayout = &Layout(body, "Talents", true, {{360.0F, 300.0F}, {-190.0F, 0.0F}});
  Art::LocalizedLabel(body, "TroopsTitle", "troops", 30, Dialogs::kMuted, {{360.0F, 40.0F}, {200.0F, 170.0F}});
  // Two troop entries of 160 with a gap of 10 take 330 of the 380 units of width; a third would
  // need 500.
  dialog.m_TroopLayout = &Layout(body, "Troops", false, {{380.0F, 150.0F}, {200.0F, 70.0F}});

  // Has the same size and position as EmpirePanel and is created after it, so it lies on top while
  // active. The dialog is handed this object to switch, and no reference to the panel beneath.
  stage::RectTransform& base = Art::Panel(window, "BaseEmpire", Art::kParchment, {kPanelSize, {kPanelX, -20.0F}});
  Art::Label(base.GetObject(), "BaseName", "Varnhold", 44, Art::kInk, {{kPanelSize.x, 56.0F}, {0.0F, 222.0F}});
  Menu::IconImage(base.GetObject(), "BaseCrest", kBaseCrest, {{180.0F, 180.0F}, {0.0F, 80.0F}});
  Paragraph(base.GetObject(), "BaseText", 30, {{640.0F, 120.0F}, {0.0F, -70.0F}})
      .GetObject()
      .AddComponent<Varnhold::UI::LocalizeText>("base_empire_text");
  dialog.m_BaseEmpire = &base.GetObject();

  // Over both panels: the base empire is selected with the same button.
  const stage::Vector2 buttonAt{kPanelX + 200.0F, -200.0F};
  // Both buttons share one spot, so only one should be active at a time. They are children of the
  // window, created after the two panels, and so stay in reach whichever panel shows.
  dialog.m_UnlockButton = &PillButton(window, "UnlockButton", "", kButtonGreen, {kButtonSize, buttonAt});
  dialog.m_UnlockPrizeText = &PillLabel(dialog.m_UnlockButton->GetObject(), "", kButtonSize);
  dialog.m_UnlockPrizeText->SetFontSize(30);
  dialog.m_SelectButton = &PillButton(window, "SelectButton", "select", kSelectBlue, {kButtonSize, buttonAt});
}

}  // namespace

// The icons are registered before the crests are built from them, and the window comes before the
// column and the panels that hang on it.
void BuildDialogEmpire(stage::Object& root) {
  RegisterEmpireIcons();
  auto& dialog = root.AddComponent<DialogEmpire>();
  stage::Object& window = OpenDialogWindow(root, dialog, 0.7F, kWindowSize);
  Title(window, kWindowSize, "empire");
  dialog.m_BackButton = &CloseButton(window, kWindowSize);
  ToggleColumn(window, dialog);
  EmpirePanel(window, dialog);
}

// The entry is a template of its own and may be built without the dialog, so it registers the
// icons itself. Its width of 360 equals that of the Talents layout.
void BuildEmpireTalentEntry(stage::Object& root) {
  RegisterEmpireIcons();
  auto& rect = root.AddComponent<stage::RectTransform>();
  rect.SetSizeDelta({360.0F, 92.0F});
  auto& entry = root.AddComponent<Varnhold::Dialog::DialogEmpireTalentEntry>();
  // The icon covers x -136 ± 38 and the texts 44 ± 130, which leaves 12 units between them inside
  // the 360 wide entry.
  entry.m_Icon = &Menu::IconImage(root, "Icon", "", {{76.0F, 76.0F}, {-136.0F, 0.0F}});
  entry.m_HeaderText = &Art::Label(root, "Header", "", 28, Art::kInk, {{260.0F, 34.0F}, {44.0F, 22.0F}});
  entry.m_HeaderText->SetAlignment(stage::TextAnchor::MiddleLeft);
  entry.m_Text = &Paragraph(root, "Text", 20, {{260.0F, 50.0F}, {44.0F, -18.0F}});
  entry.m_Text->SetAlignment(stage::TextAnchor::UpperLeft);
}

// Registers the icons for the same reason as the talent entry. Its height of 150 fills the Troops
// layout, with the icon in the upper part and the name below it.
void BuildEmpireTroopEntry(stage::Object& root) {
  RegisterEmpireIcons();
  auto& rect = root.AddComponent<stage::RectTransform>();
  rect.SetSizeDelta({160.0F, 150.0F});
  auto& entry = root.AddComponent<Varnhold::Dialog::DialogEmpireTroopEntry>();
  entry.m_Icon = &Menu::IconImage(root, "Icon", "", {{96.0F, 96.0F}, {0.0F, 22.0F}});
  entry.m_Text = &Art::Label(root, "Text", "", 22, Art::kInk, {{160.0F, 30.0F}, {0.0F, -52.0F}});
}

}  // namespace Content::Dialogs
