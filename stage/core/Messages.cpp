/*
 * Looks the object up once, then offers the method to its components in order, so two components
 * with a matching handler both get the argument.
 */
#include "stage/core/Messages.h"

#include "stage/base/Log.h"
#include "stage/core/Object.h"

namespace stage {

bool Messages::Send(std::string_view objectName, const std::string& method, const std::string& argument) {
  Object* target = Object::Find(objectName);
  if (target == nullptr) {
    Log::Warning("SendMessage " + method + ": no active object named '" + std::string(objectName) + "'");
    return false;
  }
  bool handled = false;
  // Reading the count afresh lets a handler add a component; this same send then reaches it too.
  for (std::size_t i = 0; i < target->ComponentCount(); ++i) {
    const MessageHandler* handler = target->ComponentAt(i).FindMessageHandler(method);
    if (handler == nullptr) continue;
    // A copy: the handler may register handlers itself.
    const MessageHandler call = *handler;
    call(argument);
    handled = true;
  }
  if (!handled) Log::Warning("SendMessage " + method + " has no receiver on '" + std::string(objectName) + "'");
  return handled;
}

}  // namespace stage
