/*
 * Builds the app's one update service on first use; later callers share its events and request
 * counts.
 */
#include "Varnhold/Manager/Platform/InAppUpdate.h"

namespace Varnhold::Manager {

InAppUpdate& InAppUpdate::Current() {
  static InAppUpdate service;
  return service;
}

}  // namespace Varnhold::Manager
