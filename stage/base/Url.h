// Percent-encoding of one URL component (a query value, a path segment).
#pragma once

#include <string>
#include <string_view>

namespace stage {

// Every byte but the unreserved characters (letters, digits, "-", ".", "_", "~") becomes "%XX"
// with upper-case hexadecimal digits; text is taken as UTF-8 bytes, so a space is "%20".
[[nodiscard]] std::string PercentEncodeComponent(std::string_view text);

}  // namespace stage
