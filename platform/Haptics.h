#pragma once
// Haptic pulses. A phone vibrates; the desktop has nothing to vibrate, and tests record the pulses.
#include <memory>
#include <vector>

namespace glassfall {

enum class HapticPulse { LightImpact, MediumImpact, HeavyImpact, Success };

class Haptics {
 public:
  virtual ~Haptics() = default;
  virtual void pulse(HapticPulse kind) = 0;

  static Haptics& current();
  // Installs another implementation (tests); null goes back to the desktop one.
  static void install(std::unique_ptr<Haptics> haptics);
};

class DesktopHaptics : public Haptics {
 public:
  void pulse(HapticPulse) override {}
};

class RecordingHaptics : public Haptics {
 public:
  void pulse(HapticPulse kind) override { pulses.push_back(kind); }
  std::vector<HapticPulse> pulses;
};

}  // namespace glassfall
