// Which campaign level holds a battle lesson: the member of the "tutorial_level" setting; a
// missing member (or setting) reads 0.
#pragma once

namespace Varnhold::UI {

inline constexpr const char* kLessonLevelsKey = "tutorial_level";

// The campaign's last level is the one `member` names.
[[nodiscard]] bool IsLessonLevel(const char* member);

}  // namespace Varnhold::UI
