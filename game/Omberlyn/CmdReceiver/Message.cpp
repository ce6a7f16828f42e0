#include "Omberlyn/CmdReceiver/Message.h"

#include <stdexcept>

#include "stage/base/Json.h"

namespace Omberlyn::Extension::CmdReceiver {

Message Message::Parse(std::string_view text) {
  const auto json = stage::Json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) throw std::invalid_argument("Not a command message: " + std::string(text));
  const auto* cmd = stage::FindMember(json, "cmd");
  if (cmd == nullptr || !cmd->is_string()) throw std::invalid_argument("A command message without a command: " + std::string(text));
  return Message{cmd->get<std::string>(), stage::JsonValue(json, "data", "")};
}

}  // namespace Omberlyn::Extension::CmdReceiver
