// Tweens of a transform. Each one targets the transform (TweenManager::Kill(&transform) stops it)
// and dies with the current use of the transform's object (Object::UseLife), so a destroyed object,
// or one given back to its pool, is never written to.
#pragma once

#include <vector>

#include "stage/core/Vector.h"
#include "stage/tween/Tween.h"

namespace stage {

class Transform;

// World position.
Tween TweenMove(Transform& transform, Vector3 to, double seconds);
Tween TweenLocalMove(Transform& transform, Vector3 to, double seconds);
// One local axis; the others stay free for other tweens.
Tween TweenLocalMoveX(Transform& transform, float x, double seconds);
Tween TweenLocalMoveY(Transform& transform, float y, double seconds);
Tween TweenScale(Transform& transform, Vector3 to, double seconds);
Tween TweenScale(Transform& transform, float uniform, double seconds);
// The local z angle in degrees, never wrapped: with SetRelative and SetLoops(-1,
// LoopType::Incremental) a rotation of 360 spins on without a jump.
Tween TweenRotateZ(Transform& transform, float degrees, double seconds);
// World position, by jumps (see TweenJump in Tweens.h).
Tween TweenJump(Transform& transform, Vector3 end, double power, int jumps, double seconds);
// World position, through `points` (see TweenPath in Tweens.h).
Tween TweenPath(Transform& transform, std::vector<Vector3> points, double seconds);

}  // namespace stage
