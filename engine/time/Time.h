#pragma once
// Game time for the frame being run. Scaled time stops while timeScale is 0 (pause, adverts);
// unscaled time never does.
namespace gf {

struct TimeState {
  double time = 0;  // scaled seconds since start
  double unscaledTime = 0;
  float deltaTime = 0;  // scaled, this frame
  float unscaledDeltaTime = 0;
  float timeScale = 1;
  float fixedDeltaTime = 0.02f;
  double fixedTime = 0;
  bool inFixedStep = false;
  long long frameCount = 0;
  int targetFrameRate = 60;
};

class Time {
 public:
  // Inside fixedUpdate these give the fixed step, as a phone engine does.
  static float deltaTime();
  static float unscaledDeltaTime();
  static float timeScale();
  static void setTimeScale(float scale);
  static float fixedDeltaTime();
  static double time();
  static double unscaledTime();
  static long long frameCount();
  static void setTargetFrameRate(int fps);
  static TimeState& state();
};

}  // namespace gf
