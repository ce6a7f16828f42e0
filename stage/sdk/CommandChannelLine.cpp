/*
 * Checks the shape of one command line without interpreting the command, testing size first so
 * that the parser never sees an over-long line.
 */
#include "stage/sdk/CommandChannelLine.h"

#include <string>

#include "stage/base/Json.h"

namespace stage::sdk {

Status CheckCommandLine(std::string_view line) {
  if (line.size() > kMaxCommandLineBytes) {
    return Status::Fail("a command line of " + std::to_string(line.size()) + " bytes is over the limit of " +
                        std::to_string(kMaxCommandLineBytes));
  }
  const auto parsed = ParseJson(line);
  if (!parsed) return Status::Fail("not JSON: " + parsed.Error());
  const Json& message = parsed.Value();
  if (!message.is_object()) return Status::Fail("not a JSON object");
  // {"cmd":"x"} passes, since "data" may be absent, while {"cmd":"x","data":5} fails because a
  // present "data" must be text.
  if (const auto cmd = message.find("cmd"); cmd == message.end() || !cmd->is_string()) return Status::Fail("\"cmd\" is missing or not a text");
  if (const auto data = message.find("data"); data != message.end() && !data->is_string()) {
    return Status::Fail("\"data\" is not a text");
  }
  return Status::Ok();
}

}  // namespace stage::sdk
