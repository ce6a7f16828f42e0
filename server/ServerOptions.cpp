/*
 * Turns the command line and one environment variable into a ServerOptions value or a failure
 * text. The parser walks the arguments once from left to right, starting from the defaults in
 * ServerConfig, so a later option overrides an earlier one, except that ports accumulate. The
 * first bad or unknown argument ends the parse and nothing of the partial result is returned.
 */
#include "server/ServerOptions.h"

#include <charconv>
#include <cstdlib>

namespace server {
namespace {

// Accepts the text only if the whole of it is a number within min and max, and leaves value
// untouched otherwise. from_chars skips no spaces and takes no plus sign, so "80x", " 80" and
// "+80" all fail, and 70000 fails for a 16-bit port as out of range instead of wrapping.
template <typename T>
bool ParseNumber(const std::string& text, T& value, T min, T max) {
  T parsed{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
  if (error != std::errc() || end != text.data() + text.size() || parsed < min || parsed > max) {
    return false;
  }
  value = parsed;
  return true;
}

}  // namespace

const char* ServerUsage() {
  return "Usage: varnhold-server [options]\n"
         "  --port N            listen on port N (repeatable; default 9933, 0 = any free port)\n"
         "  --bind ADDRESS      address to listen on (default 0.0.0.0)\n"
         "  --threads N         I/O threads (default: one per hardware thread)\n"
         "  --login-code CODE   the game version's login code (default: $VARNHOLD_LOGIN_CODE, else the\n"
         "                      built-in one)\n"
         "  --test-mode         room services for the load-test harness\n"
         "  --max-frame-bytes N largest frame a client may send (default 65536)\n"
         "  --rate N            messages per second a session may send (default 60)\n"
         "  --verbose           log every session's end\n"
         "  --help              this text\n";
}

stage::Result<ServerOptions> ParseServerOptions(const std::vector<std::string>& arguments) {
  using Parsed = stage::Result<ServerOptions>;
  ServerOptions options;
  // The environment variable keeps the code off the command line; the option overrides it.
  if (const char* code = std::getenv(kLoginCodeVariable); code != nullptr && *code != '\0') {
    options.config.loginCode = code;
  }
  bool portGiven = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& name = arguments[i];
    // Fetches the option's value by stepping i onto the next argument, which keeps the loop from
    // reading that value as an option. It returns null when the option stands last. It must be
    // called only once per option, since a second call would swallow another argument.
    const auto value = [&]() -> const std::string* { return i + 1 < arguments.size() ? &arguments[++i] : nullptr; };
    const auto bad = [&](const char* what) { return Parsed::Fail(std::string("invalid value for ") + what); };
    if (name == "--help") {
      // Parsing goes on after this, so a bad argument further along still makes the whole parse
      // fail.
      options.showHelp = true;
    } else if (name == "--test-mode") {
      options.config.testMode = true;
    } else if (name == "--verbose") {
      options.verbose = true;
    } else if (name == "--port") {
      const std::string* text = value();
      std::uint16_t port = 0;
      if (text == nullptr || !ParseNumber<std::uint16_t>(*text, port, 0, 65535)) {
        return bad("--port");
      }
      // The first --port replaces the default list and later ones add to it: "--port 9000 --port
      // 9001" gives 9000 and 9001, without the default.
      if (!portGiven) {
        options.config.ports.clear();
        portGiven = true;
      }
      options.config.ports.push_back(port);
    } else if (name == "--bind") {
      const std::string* text = value();
      if (text == nullptr || text->empty()) {
        return bad("--bind");
      }
      options.config.bindAddress = *text;
    } else if (name == "--threads") {
      const std::string* text = value();
      if (text == nullptr || !ParseNumber<unsigned>(*text, options.config.threads, 1, 256)) {
        return bad("--threads");
      }
    } else if (name == "--login-code") {
      const std::string* text = value();
      if (text == nullptr || text->empty()) {
        return bad("--login-code");
      }
      options.config.loginCode = *text;
    } else if (name == "--max-frame-bytes") {
      const std::string* text = value();
      if (text == nullptr || !ParseNumber<std::size_t>(*text, options.config.maxFrameBytes, 1024, 16 * 1024 * 1024)) {
        return bad("--max-frame-bytes");
      }
    } else if (name == "--rate") {
      const std::string* text = value();
      unsigned rate = 0;
      if (text == nullptr || !ParseNumber<unsigned>(*text, rate, 1, 100000)) {
        return bad("--rate");
      }
      options.config.messagesPerSecond = rate;
      // The burst is raised to at least two seconds' worth of messages but never lowered: a rate
      // of 100 needs a burst of 200 or more, while a larger configured burst stays.
      options.config.messageBurst = std::max(options.config.messageBurst, 2.0 * rate);
    } else {
      return Parsed::Fail("unknown option \"" + name + "\"");
    }
  }
  return Parsed::Ok(std::move(options));
}

}  // namespace server
