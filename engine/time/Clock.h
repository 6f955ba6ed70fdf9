#pragma once
// Where frame deltas come from: a real clock in play, an exact virtual one headless.
#include <chrono>

namespace gf {

class Clock {
 public:
  virtual ~Clock() = default;
  // Seconds since the previous call (the first call returns one nominal frame).
  virtual double nextDelta() = 0;
  virtual bool isVirtual() const = 0;
};

class VirtualClock : public Clock {
 public:
  explicit VirtualClock(double frame = 1.0 / 60.0) : frame_(frame) {}
  double nextDelta() override { return frame_; }
  bool isVirtual() const override { return true; }
  double frame() const { return frame_; }

 private:
  double frame_;
};

class RealClock : public Clock {
 public:
  // One frame's delta is capped so a stall (window drag, debugger) does not tunnel the physics.
  explicit RealClock(double maxDelta = 0.1) : maxDelta_(maxDelta) {}
  double nextDelta() override {
    auto now = std::chrono::steady_clock::now();
    double d = first_ ? 1.0 / 60.0 : std::chrono::duration<double>(now - last_).count();
    first_ = false;
    last_ = now;
    return d > maxDelta_ ? maxDelta_ : d;
  }
  bool isVirtual() const override { return false; }

 private:
  double maxDelta_;
  bool first_ = true;
  std::chrono::steady_clock::time_point last_;
};

}  // namespace gf
