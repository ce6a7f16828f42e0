/*
 * Searches the registered default resources in order and loads the minified text of the first one
 * whose key matches.
 */
#include "Engine/Strategy/ConfigRecord.h"

#include "Varnhold/Manager/Config/ConfigDefaults.h"

namespace Engine::Strategy {

std::string BuiltInDefaultText(std::string_view key) {
  for (const auto& resource : Varnhold::Manager::ConfigDefaults::Resources()) {
    if (resource.key == key) return Varnhold::Manager::ServiceLocator::GetMinifyJsonFromFile(resource.path);
  }
  throw std::logic_error("The configuration \"" + std::string(key) + "\" has no built-in default text");
}

}  // namespace Engine::Strategy
