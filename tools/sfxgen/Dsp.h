#pragma once
// The building blocks every sound is made of: a seeded random source, filters, decaying partials,
// noise grains and a small reverb. Everything is plain float arithmetic so a render is
// reproducible sample for sample.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace sfx {

constexpr int kRate = 44100;
constexpr double kTwoPi = 6.283185307179586;

using Mono = std::vector<float>;

inline int samplesFor(double seconds) { return static_cast<int>(std::lround(seconds * kRate)); }
inline double dbToGain(double db) { return std::pow(10.0, db / 20.0); }
inline double midiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

// xorshift64*: tiny, fast and the same on every platform, unlike the std distributions.
class Rng {
 public:
  explicit Rng(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {
    if (state_ == 0) state_ = 1;
    for (int i = 0; i < 4; ++i) next();
  }
  uint64_t next() {
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    return state_ * 0x2545F4914F6CDD1Dull;
  }
  double uniform() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }  // [0, 1)
  double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }
  double bipolar() { return range(-1.0, 1.0); }
  // Log-uniform: equal chances per octave, which is how pitches spread in a shattering object.
  double logRange(double lo, double hi) { return lo * std::pow(hi / lo, uniform()); }
  // Waiting time of a Poisson process with the given rate (events per second).
  double exponential(double rate) { return -std::log(1.0 - uniform()) / rate; }

 private:
  uint64_t state_;
};

// RBJ biquads, transposed direct form II.
class Biquad {
 public:
  static Biquad lowpass(double hz, double q = 0.7071);
  static Biquad highpass(double hz, double q = 0.7071);
  static Biquad bandpass(double hz, double q);  // 0 dB at the centre
  static Biquad peaking(double hz, double q, double gainDb);

  float process(float x) {
    double y = b0_ * x + z1_;
    z1_ = b1_ * x - a1_ * y + z2_;
    z2_ = b2_ * x - a2_ * y;
    return static_cast<float>(y);
  }
  void run(Mono& buf) {
    for (float& s : buf) s = process(s);
  }

 private:
  static Biquad normalised(double b0, double b1, double b2, double a0, double a1, double a2);
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double z1_ = 0, z2_ = 0;
};

// A struck mode: amp * exp(-t / tau) * sin(2 pi f t + phase), added from `startSec` on until it is
// inaudible or the buffer ends.
void addMode(Mono& out, double startSec, double hz, double amp, double tau, double phase = 0.0);

// A burst of noise with an exponential decay, shaped by a band-pass (centre, q) and a short
// linear attack so it does not click.
void addNoiseBurst(Mono& out, Rng& rng, double startSec, double amp, double attack, double tau, double centreHz,
                   double q);

// Tone whose frequency follows `hzAt(t)`; the amplitude follows `ampAt(t)`. For glides and wobbles.
template <class HzFn, class AmpFn>
void addSweep(Mono& out, double startSec, double durationSec, HzFn hzAt, AmpFn ampAt) {
  int start = samplesFor(startSec);
  int n = samplesFor(durationSec);
  const int tail = samplesFor(0.005);  // a short ramp at the end, so a cut-off tone never clicks
  double phase = 0;
  for (int i = 0; i < n && start + i < static_cast<int>(out.size()); ++i) {
    double t = static_cast<double>(i) / kRate;
    double ramp = std::min(1.0, static_cast<double>(n - i) / tail);
    if (start + i >= 0) out[start + i] += static_cast<float>(ramp * ampAt(t) * std::sin(phase));
    phase += kTwoPi * hzAt(t) / kRate;
  }
}

void addInto(Mono& dst, const Mono& src, double startSec, double gain = 1.0);
void scale(Mono& buf, double gain);
float peakOf(const std::vector<float>& buf);
// Scales so the highest peak sits at `peakDb` dBFS.
void normalise(std::vector<float>& buf, double peakDb);
// Linear fade over the last `seconds`, so a clip never ends on a step.
void fadeOut(Mono& buf, double seconds);
void fadeIn(Mono& buf, double seconds);
// Removes any DC offset that low thumps or asymmetric noise left behind.
void removeDc(Mono& buf);
// The last steps of every one-shot: DC removed, peak set to `peakDb` dBFS, a short fade at the end.
void finish(Mono& buf, double peakDb, double fadeSeconds);

// A small Schroeder reverb (parallel combs into series all-passes). `size` scales the delay
// lengths, `decay` is the comb feedback; `seed` decorrelates two channels for stereo.
class Reverb {
 public:
  Reverb(double size, double decay, double damping, int seed);
  float process(float x);

 private:
  struct Delay {
    std::vector<float> line;
    size_t pos = 0;
    float lowpass = 0;
  };
  std::vector<Delay> combs_, allpasses_;
  float feedback_, damping_;
};

// Runs `buf` through a reverb and mixes `wet` of it back in.
void addReverb(Mono& buf, double wet, double size, double decay, double damping, int seed);

}  // namespace sfx
