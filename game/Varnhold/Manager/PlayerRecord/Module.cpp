/*
 * Hands out references into one lazily built holder, so the three modules share a lifetime; Reset
 * destroys them together, and references taken before it dangle.
 */
#include "Varnhold/Manager/PlayerRecord/Module.h"

#include <memory>

namespace Varnhold::Manager {
namespace {

struct Modules {
  ModuleRecord record;
  ModuleTracking tracking;
  ModuleUser user;
};

std::unique_ptr<Modules>& Instance() {
  static std::unique_ptr<Modules> modules;
  if (!modules) modules = std::make_unique<Modules>();
  return modules;
}

}  // namespace

ModuleRecord& Module::Record() { return Instance()->record; }
ModuleTracking& Module::Tracking() { return Instance()->tracking; }
ModuleUser& Module::User() { return Instance()->user; }
// The next accessor call builds a new set.
void Module::Reset() { Instance().reset(); }

}  // namespace Varnhold::Manager
