// Rewards: chimes, jingles and the party popper.
#include <algorithm>
#include <cmath>

#include "Sounds.h"

namespace sfx {

namespace {

Mono silence(double seconds) { return Mono(static_cast<size_t>(samplesFor(seconds)), 0.0f); }

// A small struck bell: nearly harmonic partials and one slightly stretched one for the glint.
void addBell(Mono& out, double t, double hz, double amp, double tau) {
  addMode(out, t, hz, amp, tau);
  addMode(out, t, hz * 2.0, amp * 0.35, tau * 0.5);
  addMode(out, t, hz * 3.0, amp * 0.15, tau * 0.3);
  addMode(out, t, hz * 4.16, amp * 0.08, tau * 0.2);
}

// A brass-like note: harmonics falling off gently, a soft attack, a late vibrato and a release.
void addBrass(Mono& out, double start, double duration, double hz, double amp) {
  const double release = 0.15;
  auto env = [=](double t) {
    double a = std::min(1.0, t / 0.03);
    if (t > duration) a *= std::max(0.0, 1 - (t - duration) / release);
    return amp * a;
  };
  for (int n = 1; n <= 6; ++n) {
    const double weight = 1.0 / std::pow(n, 1.3);
    addSweep(
        out, start, duration + release,
        [=](double t) { return n * hz * (1 + 0.004 * std::min(1.0, t / 0.4) * std::sin(kTwoPi * 5.5 * t)); },
        [=](double t) { return weight * env(t); });
  }
}

// Tiny high glints scattered over a stretch of time.
void addSparkle(Mono& out, Rng& rng, double from, double to, int count, double amp) {
  for (int i = 0; i < count; ++i) {
    const double t = rng.range(from, to);
    const double fade = 1 - (t - from) / (to - from);
    addMode(out, t, rng.logRange(5000, 10000), amp * (0.3 + 0.7 * fade) * rng.range(0.5, 1.0), rng.range(0.03, 0.09));
  }
}

}  // namespace

Mono star() {
  // A star collected: a quick rising arpeggio of bells (E major) trailing glitter.
  Mono out = silence(1.0);
  Rng rng(201);
  const double notes[] = {88, 92, 95, 100};
  for (int i = 0; i < 4; ++i) addBell(out, 0.06 * i, midiToHz(notes[i]), 0.5 - 0.05 * i, 0.35);
  addSparkle(out, rng, 0.10, 0.6, 30, 0.06);
  addReverb(out, 0.25, 0.7, 0.75, 0.3, 1);
  finish(out, -5, 0.15);
  return out;
}

Mono badge() {
  // A badge earned: "ta-da". Three rising brass notes and a held major chord with a shimmer.
  Mono out = silence(1.6);
  Rng rng(202);
  addBrass(out, 0.00, 0.10, midiToHz(72), 0.30);
  addBrass(out, 0.12, 0.10, midiToHz(76), 0.30);
  addBrass(out, 0.24, 0.10, midiToHz(79), 0.30);
  for (double n : {72.0, 76.0, 79.0, 84.0}) addBrass(out, 0.36, 0.95, midiToHz(n), 0.22);
  addBell(out, 0.36, midiToHz(96), 0.12, 0.5);
  addSparkle(out, rng, 0.36, 1.2, 24, 0.04);
  addReverb(out, 0.25, 0.8, 0.78, 0.35, 2);
  finish(out, -4, 0.15);
  return out;
}

Mono confetti() {
  // A party popper: the pop, then paper rustling as it rains down, with a few glints.
  Mono out = silence(1.4);
  Rng rng(203);
  addNoiseBurst(out, rng, 0, 1.0, 0.0005, 0.015, 1500, 0.5);
  addSweep(
      out, 0, 0.2, [](double t) { return 60 + 140 * std::exp(-t / 0.02); },
      [](double t) { return 0.6 * std::min(1.0, t / 0.002) * std::exp(-t / 0.04); });
  for (double t = 0.05; t < 1.2; t += rng.exponential(260 * std::exp(-(t - 0.05) / 0.45) + 20))
    addNoiseBurst(out, rng, t, 0.35 * std::exp(-(t - 0.05) / 0.5) * rng.range(0.2, 1.0), 0.0005,
                  rng.range(0.001, 0.004), rng.logRange(2500, 9000), 1.2);
  addSparkle(out, rng, 0.05, 1.0, 12, 0.10);
  finish(out, -4, 0.15);
  return out;
}

Mono coin() {
  // A coin: the familiar two-note ding (B5 then E6), pure and tonal.
  Mono out = silence(0.6);
  auto note = [&](double t, double hz, double tau) {
    addMode(out, t, hz, 0.6, tau);
    addMode(out, t, 2 * hz, 0.15, tau * 0.5);
    addMode(out, t, 3 * hz, 0.05, tau * 0.3);
  };
  note(0.0, midiToHz(83), 0.05);
  note(0.07, midiToHz(88), 0.18);
  finish(out, -7, 0.08);  // coins come in bursts; each one is kept modest
  return out;
}

Mono wheelPrize() {
  // The wheel stops on a prize: a bright arpeggio up to a ringing C major chord, with glitter.
  Mono out = silence(1.8);
  Rng rng(204);
  const double run[] = {84, 88, 91, 96};
  for (int i = 0; i < 4; ++i) addBell(out, 0.09 * i, midiToHz(run[i]), 0.35, 0.3);
  for (double n : {72.0, 76.0, 79.0, 84.0}) addBell(out, 0.40, midiToHz(n), 0.25, 0.8);
  addSparkle(out, rng, 0.40, 1.4, 30, 0.05);
  addReverb(out, 0.25, 0.8, 0.78, 0.35, 3);
  finish(out, -4, 0.2);
  return out;
}

}  // namespace sfx
