#include "engine/time/Time.h"

#include "engine/core/Engine.h"

namespace gf {

TimeState& Time::state() { return Engine::get().time(); }
float Time::deltaTime() { return state().inFixedStep ? state().fixedDeltaTime : state().deltaTime; }
float Time::unscaledDeltaTime() { return state().unscaledDeltaTime; }
float Time::timeScale() { return state().timeScale; }
void Time::setTimeScale(float scale) { state().timeScale = scale < 0 ? 0 : scale; }
float Time::fixedDeltaTime() { return state().fixedDeltaTime; }
double Time::time() { return state().inFixedStep ? state().fixedTime : state().time; }
double Time::unscaledTime() { return state().unscaledTime; }
long long Time::frameCount() { return state().frameCount; }
void Time::setTargetFrameRate(int fps) { state().targetFrameRate = fps; }

}  // namespace gf
