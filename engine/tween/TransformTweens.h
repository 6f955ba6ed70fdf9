#pragma once
// Tweens of a transform: local scale, world and local position, z rotation. Each is tied to the
// transform, so it ends quietly when the object is destroyed.
#include "engine/tween/RotationTween.h"
#include "engine/tween/Tween.h"

namespace gf {

class Transform;

Tween doScale(Transform& t, Vec3 to, float duration);
Tween doScale(Transform& t, float uniform, float duration);  // x and y; z is kept
Tween doScaleX(Transform& t, float to, float duration);
Tween doScaleY(Transform& t, float to, float duration);

Tween doMove(Transform& t, Vec3 to, float duration);  // world position
Tween doMoveX(Transform& t, float to, float duration);
Tween doMoveY(Transform& t, float to, float duration);
Tween doLocalMove(Transform& t, Vec3 to, float duration);
Tween doLocalMoveX(Transform& t, float to, float duration);
Tween doLocalMoveY(Transform& t, float to, float duration);

Tween doRotate(Transform& t, float degrees, float duration, RotateMode mode = RotateMode::Shortest);  // world z
Tween doLocalRotate(Transform& t, float degrees, float duration, RotateMode mode = RotateMode::Shortest);

}  // namespace gf
