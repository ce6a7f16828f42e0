/*
 * Registers builders for the floating damage and gold numbers and for the pool that serves the
 * damage ones. Both texts go through the same helper and differ in colour and placeholder string,
 * while the pool's builder looks up the damage text by path. That makes the pool depend on the
 * damage template being registered under its name.
 */
#include "Content/Battle/FloatingTextTemplates.h"

#include "Engine/UI/DamageTextPool.h"
#include "stage/core/Object.h"
#include "stage/core/Templates.h"
#include "stage/render/RenderTypes.h"
#include "stage/render/TextMesh.h"

namespace Content {
namespace {

// Over the units, the shots and the health bars.
constexpr int kFloatingTextOrder = 30;

void BuildText(stage::Object& root, const char* text, const stage::Color& color, float size) {
  auto& mesh = root.AddComponent<stage::TextMesh>();
  mesh.SetText(text);
  mesh.SetColor(color);
  mesh.SetSize(size);
  mesh.SetSortingOrder(kFloatingTextOrder);
}

}  // namespace

void RegisterFloatingTextTemplates() {
  stage::Templates::Register(kDamageTextTemplate, [](stage::Object& root) {
    BuildText(root, "0", stage::Color::FromBytes(214, 28, 24), 0.6F);
  });
  stage::Templates::Register(kGoldTextTemplate, [](stage::Object& root) {
    BuildText(root, "+0", stage::Color::FromBytes(232, 160, 0), 0.6F);
  });
  stage::Templates::Register(kDamageTextPoolTemplate, [](stage::Object& root) {
    auto& pool = root.AddComponent<Engine::UI::DamageTextPool>();
    const stage::Object* text = stage::Templates::Load(kDamageTextTemplate);
    // A failed lookup gives the pool a null prefab instead of being dereferenced.
    pool.SetPrefab(text != nullptr ? text->GetComponent<stage::TextMesh>() : nullptr);
    pool.SetAmount(kDamageTextPoolAmount);
  });
}

}  // namespace Content
