/*
 * Reads and writes the user record held by Module::Record(), keeping no copy of its own.
 */
#include "Varnhold/Manager/PlayerRecord/ModuleUser.h"

#include "Varnhold/Manager/PlayerRecord/Module.h"

namespace Varnhold::Manager {

void ModuleUser::Initialize() {
  // The record must be loaded first, or this overwrites the saved counters with zeros.
  if (!Module::Record().User()) SetMetadata(UserMetadata{});
}

UserMetadata ModuleUser::Metadata() const { return Module::Record().User().value_or(UserMetadata{}); }

void ModuleUser::SetMetadata(UserMetadata metadata) { Module::Record().SetUser(metadata); }

}  // namespace Varnhold::Manager
