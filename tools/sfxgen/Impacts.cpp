// Impacts: short sounds of things hitting, snapping and springing.
#include <algorithm>
#include <cmath>

#include "Sounds.h"

namespace sfx {

namespace {

Mono silence(double seconds) { return Mono(static_cast<size_t>(samplesFor(seconds)), 0.0f); }

// A thin glass bowl rings at modes whose ratios follow n(n^2-1)/sqrt(n^2+1) for n = 2..5, not
// at harmonics; that inharmonic set is what makes it sound like glass rather than a tone.
constexpr double kBowlRatios[] = {1.0, 2.83, 5.42, 8.77};

}  // namespace

Mono buttonClick() {
  // A soft, rounded "tock": a few quickly damped modes of a small plastic key and a tiny tick.
  Mono out = silence(0.12);
  Rng rng(101);
  addMode(out, 0, 620, 0.35, 0.030);
  addMode(out, 0, 1350, 0.60, 0.018);
  addMode(out, 0, 2400, 0.30, 0.008);
  addNoiseBurst(out, rng, 0, 0.25, 0.0005, 0.003, 4000, 0.8);
  finish(out, -6, 0.01);
  return out;
}

Mono ballOnPlatform() {
  // A ball landing on a plank: a low thump that sags in pitch, the plank's body modes, a dull slap.
  Mono out = silence(0.35);
  Rng rng(102);
  addSweep(
      out, 0, 0.30, [](double t) { return 95 + 75 * std::exp(-t / 0.03); },
      [](double t) { return 0.9 * std::min(1.0, t / 0.002) * std::exp(-t / 0.06); });
  addMode(out, 0, 310, 0.30, 0.050);
  addMode(out, 0, 520, 0.22, 0.035);
  addMode(out, 0, 880, 0.12, 0.020);
  addMode(out, 0, 1450, 0.06, 0.012);
  addNoiseBurst(out, rng, 0, 0.35, 0.0008, 0.006, 1200, 0.7);
  finish(out, -4, 0.03);
  return out;
}

Mono ballOnBall() {
  // Two hard balls: a bright "clack", each ball ringing at its own slightly different set of modes.
  Mono out = silence(0.20);
  Rng rng(103);
  const double modes[] = {900, 1900, 3150, 4700, 6100};
  const double taus[] = {0.015, 0.020, 0.012, 0.008, 0.005};
  const double amps[] = {0.25, 0.50, 0.35, 0.22, 0.12};
  for (int ball = 0; ball < 2; ++ball)
    for (int i = 0; i < 5; ++i) addMode(out, 0, modes[i] * (ball ? 1.07 : 1.0), amps[i], taus[i], ball * 1.3);
  addNoiseBurst(out, rng, 0, 0.5, 0.0003, 0.002, 3500, 1.0);
  finish(out, -5, 0.02);
  return out;
}

Mono ballOnGlass(int variant) {
  // A ball tapping a wine glass: a clear "ting". Each bowl mode is a close pair (the bowl is never
  // perfectly round), so the ring shimmers with a slow beat.
  const double fundamentals[] = {880, 1010, 1160};
  const double f0 = fundamentals[(variant - 1) % 3];
  const double split = 0.8 + 0.4 * variant;
  const double amps[] = {1.0, 0.45, 0.22, 0.10};
  const double taus[] = {0.90, 0.45, 0.22, 0.12};
  Mono out = silence(1.4);
  Rng rng(110 + variant);
  for (int i = 0; i < 4; ++i) {
    const double hz = f0 * kBowlRatios[i];
    addMode(out, 0, hz - split * (i + 1), amps[i] * 0.5, taus[i]);
    addMode(out, 0, hz + split * (i + 1), amps[i] * 0.5, taus[i] * 0.9, 0.5);
  }
  addNoiseBurst(out, rng, 0, 0.30, 0.0003, 0.0015, 6000, 1.0);  // the tap itself
  addMode(out, 0, 300, 0.15, 0.010);                            // the ball's side of it
  finish(out, -8, 0.2);
  return out;
}

Mono glassBreak(int variant) {
  const double length = 1.6;
  Mono out = silence(length);
  Rng rng(300 + variant);

  // 1. The crack: a hard, wide burst as the bowl gives way.
  addNoiseBurst(out, rng, 0, 1.00, 0.0005, 0.012, 5000, 0.5);
  addNoiseBurst(out, rng, 0, 0.60, 0.0005, 0.025, 9000, 0.7);
  addNoiseBurst(out, rng, 0.002, 0.40, 0.001, 0.040, 2500, 0.6);

  // 2. The glass's own ring, choked by the break.
  const double f0 = 820 + 130 * variant;
  for (int i = 0; i < 4; ++i) addMode(out, 0, f0 * kBowlRatios[i], 0.30 / (i + 1), 0.08 - 0.012 * i);

  // 3. Shards: a shower of tiny pieces, dense at first and thinning out. Each rings at a few
  // high inharmonic modes of its own and starts with a tick of noise at its pitch.
  for (double t = rng.exponential(500); t < 1.1; t += rng.exponential(500 * std::exp(-t / 0.18) + 18)) {
    const double level = 0.55 * std::exp(-t / 0.35) * rng.range(0.25, 1.0);
    const double base = rng.logRange(2500, 9000);
    const int modes = 2 + static_cast<int>(rng.uniform() * 3);
    for (int m = 0; m < modes; ++m) {
      const double hz = m == 0 ? base : base * rng.range(1.3, 2.7);
      addMode(out, t, hz, level * rng.range(0.4, 1.0) / (m + 1), rng.range(0.008, 0.06), rng.range(0, kTwoPi));
    }
    addNoiseBurst(out, rng, t, level * 0.5, 0.0003, 0.0015, base, 1.5);
  }

  // 4. A few bigger pieces landing a moment later: lower, longer pings, each with its own tick.
  for (int k = 0; k < 4 + variant; ++k) {
    const double t = rng.range(0.12, 0.7);
    const double base = rng.logRange(1400, 3800);
    const double level = rng.range(0.12, 0.25);
    addMode(out, t, base, level, rng.range(0.05, 0.15));
    addMode(out, t, base * rng.range(2.3, 2.9), level * 0.6, rng.range(0.04, 0.10));
    addMode(out, t, base * rng.range(4.1, 5.4), level * 0.4, rng.range(0.03, 0.06));
    addNoiseBurst(out, rng, t, level, 0.0003, 0.002, 4500, 0.8);
  }

  // Light and bright: nothing below the glass itself, and a touch of room.
  Biquad::highpass(350).run(out);
  addReverb(out, 0.18, 0.6, 0.7, 0.3, variant);
  finish(out, -3, 0.15);
  return out;
}

Mono wheelTick() {
  // The wheel's flapper snapping past a peg: a tiny plastic click.
  Mono out = silence(0.07);
  Rng rng(104);
  addMode(out, 0, 1200, 0.25, 0.010);
  addMode(out, 0, 2200, 0.45, 0.006);
  addMode(out, 0, 3700, 0.30, 0.004);
  addNoiseBurst(out, rng, 0, 0.35, 0.0003, 0.0015, 5000, 0.8);
  finish(out, -8, 0.01);
  return out;
}

Mono ropeBreak() {
  Mono out = silence(0.55);
  Rng rng(105);
  // The snap: a sharp crack, then the last fibres tearing one by one.
  addNoiseBurst(out, rng, 0, 1.0, 0.0004, 0.010, 3000, 0.5);
  addNoiseBurst(out, rng, 0, 0.6, 0.0004, 0.006, 7000, 0.7);
  for (int i = 0; i < 25; ++i)
    addNoiseBurst(out, rng, rng.range(0.003, 0.08), rng.range(0.1, 0.35), 0.0003, rng.range(0.002, 0.006),
                  rng.logRange(1500, 6000), 1.2);
  // The released tension: a low twang dropping in pitch, and the air the loose ends swing through.
  auto hz = [](double t) { return 95 + 140 * std::exp(-t / 0.05); };
  auto amp = [](double t) { return 0.5 * std::min(1.0, t / 0.002) * std::exp(-t / 0.12); };
  addSweep(out, 0, 0.45, hz, amp);
  addSweep(
      out, 0, 0.45, [&](double t) { return 2 * hz(t); }, [&](double t) { return 0.4 * amp(t); });
  addNoiseBurst(out, rng, 0, 0.25, 0.02, 0.12, 800, 0.7);
  finish(out, -4, 0.05);
  return out;
}

Mono bouncePad() {
  // "Boing": a spring's tone that wobbles and settles upwards, over a soft thump and a metallic
  // glint of the coil.
  Mono out = silence(0.75);
  auto hz = [](double t) {
    return 150 + 90 * (1 - std::exp(-t / 0.15)) + 35 * std::sin(kTwoPi * 14 * t) * std::exp(-t / 0.3);
  };
  auto amp = [](double t) { return 0.8 * std::min(1.0, t / 0.003) * std::exp(-t / 0.22); };
  addSweep(out, 0, 0.75, hz, amp);
  addSweep(
      out, 0, 0.75, [&](double t) { return 2 * hz(t); }, [&](double t) { return 0.3 * amp(t); });
  addSweep(
      out, 0, 0.75, [&](double t) { return 3 * hz(t); }, [&](double t) { return 0.1 * amp(t); });
  addMode(out, 0, 1800, 0.10, 0.05);
  addMode(out, 0, 2900, 0.07, 0.03);
  addMode(out, 0, 90, 0.40, 0.05);
  finish(out, -4, 0.08);
  return out;
}

}  // namespace sfx
