/*
 * Gathers the raw texts without parsing them: the current one from the configuration, the built-in
 * one from the resource file listed under the same key.
 */
#include "Engine/Manager/LevelListTexts.h"

#include <algorithm>

#include "Engine/Manager/EnemyConfig.h"
#include "Varnhold/Manager/Config/ConfigDefaults.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "stage/base/Log.h"

namespace Engine::Manager {

namespace {

using Varnhold::Manager::ConfigDefaults;

std::string BuiltInText() {
  // Kept in a local so that the iterator found below is still valid when its path is read.
  const auto resources = ConfigDefaults::Resources();
  const auto found = std::find_if(resources.begin(), resources.end(), [](const Varnhold::Manager::ResourceConfigDefault& resource) {
    return resource.key == EnemyConfig::kConfigKey;
  });
  // Start-up has already loaded this resource to register its default, so it exists.
  return Varnhold::Manager::ServiceLocator::GetMinifyJsonFromFile(found->path);
}

}  // namespace

LevelListTexts LevelListTexts::Read(Varnhold::Manager::ConfigManager& config, bool levelJsonTest) {
  LevelListTexts texts;
  if (levelJsonTest) {
    texts.Current = config.GetString(std::string(ConfigDefaults::kPveLevelTest));
    if (texts.Current.empty()) {
      stage::Log::Warning("The test level list \"pve_level_test\" is empty; \"pve_level_v2\" is used");
    }
  }
  // The text is empty here both when the test flag is off and when the test key held nothing, so
  // this one read serves both cases.
  if (texts.Current.empty()) texts.Current = config.GetString(std::string(EnemyConfig::kConfigKey));
  texts.BuiltIn = BuiltInText();
  return texts;
}

}  // namespace Engine::Manager
