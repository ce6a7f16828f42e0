#include "Omberlyn/CmdReceiver/Message.h"

#include <stdexcept>

#include "stage/base/Json.h"

namespace Omberlyn::Extension::CmdReceiver {

Message Message::Parse(std::string_view text) {
  const auto json = stage::Json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) throw std::invalid_argument("Not a command message: " + std::string(text));
  const auto* cmd = stage::FindMember(json, "cmd");
  if (cmd == nullptr || !cmd->is_string()) throw std::invalid_argument("A command message without a command: " + std::string(text));
  // As on the socket: a "data" that is not a text is a bad message, never a command with "".
  const auto* data = stage::FindMember(json, "data");
  if (data != nullptr && !data->is_string()) {
    throw std::invalid_argument("A command message whose data is not a text: " + std::string(text));
  }
  return Message{cmd->get<std::string>(), data != nullptr ? data->get<std::string>() : std::string()};
}

}  // namespace Omberlyn::Extension::CmdReceiver
