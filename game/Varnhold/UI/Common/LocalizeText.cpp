/*
 * Looks up text_id and writes the result to the object's Text, or else its TextMesh; an object
 * with neither is left alone.
 */
#include "Varnhold/UI/Common/LocalizeText.h"

#include "stage/core/Object.h"
#include "stage/locale/Localization.h"
#include "stage/render/TextMesh.h"
#include "stage/ui/Text.h"

namespace Varnhold::UI {

void LocalizeText::OnCreate() {
  Apply();
  // The lambda holds a bare this, so the connection is given this component's Life().
  stage::Localization::Main().LocaleChanged.Connect([this](const std::string&) { Apply(); }, Life());
}

void LocalizeText::Apply() {
  if (auto* text = GetObject().GetComponent<stage::Text>()) {
    text->SetText(stage::Localization::Main().Translate(text_id));
  } else if (auto* mesh = GetObject().GetComponent<stage::TextMesh>()) {
    mesh->SetText(stage::Localization::Main().Translate(text_id));
  }
}

}  // namespace Varnhold::UI
