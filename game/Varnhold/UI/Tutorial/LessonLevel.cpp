/*
 * Compares the player's last level with the one configured for the lesson; without a level store
 * the answer is false.
 */
#include "Varnhold/UI/Tutorial/LessonLevel.h"

#include <exception>

#include "Varnhold/Manager/Config/ConfigManager.h"
#include "Varnhold/Manager/PlayerData/LevelStoreManager.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"

namespace Varnhold::UI {

bool IsLessonLevel(const char* member) {
  using Manager::ServiceLocator;
  if (!ServiceLocator::HasService<Manager::LevelStoreManager>()) return false;
  int level = 0;
  if (ServiceLocator::HasService<Manager::ConfigManager>()) {
    try {
      level = ServiceLocator::Resolve<Manager::ConfigManager>().GetIntFromKeyConfig(kLessonLevelsKey, member);
    } catch (const std::exception&) {
      // A failed lookup counts as level 0, the same as having no config service, so the lesson
      // then matches only a last level of 0.
      level = 0;
    }
  }
  return ServiceLocator::Resolve<Manager::LevelStoreManager>().GetLastLevel() == level;
}

}  // namespace Varnhold::UI
