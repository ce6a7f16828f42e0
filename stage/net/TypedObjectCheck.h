// Checks an encoded typed object by the decoder's rules without building it: a relay needs to know
// that what it passes on will decode on the other side, not what it says. Each limit is one below
// the decoder's, so what passes here always decodes there.
#pragma once

#include <cstddef>
#include <string_view>

#include "stage/base/Result.h"

namespace stage::net {

// Checks the object that starts at `at` and moves `at` past it.
[[nodiscard]] Status CheckEncodedObject(std::string_view bytes, std::size_t& at);

}  // namespace stage::net
