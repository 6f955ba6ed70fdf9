// Loops: sounds that repeat for as long as the game wants them, without a seam.
#include <cmath>

#include "Sounds.h"

namespace sfx {

Mono seamless(double seconds, double crossfade, const std::function<Mono(int samples)>& renderLong) {
  const int length = samplesFor(seconds);
  const int fade = samplesFor(crossfade);
  const Mono long_ = renderLong(length + fade);
  // The loop is long_[fade .. fade+length). Its last `fade` samples blend into what came just
  // before its start, so the sample after the last one is, in effect, the first one.
  Mono out(static_cast<size_t>(length));
  for (int i = 0; i < length; ++i) {
    const float tail = long_[i + fade];
    if (i < length - fade) {
      out[i] = tail;
      continue;
    }
    const double w = static_cast<double>(i - (length - fade)) / fade;
    const float head = long_[i + fade - length];
    // Equal power: the two halves are uncorrelated noise, so the level stays even across the join.
    out[i] = static_cast<float>(tail * std::cos(w * kTwoPi / 4) + head * std::sin(w * kTwoPi / 4));
  }
  return out;
}

Mono scratchLoop() {
  // A coin scraping a scratch card: strokes back and forth, each a band of hiss whose colour
  // depends on its direction, with the coating crackling as it flakes off.
  const double period = 2.0;
  struct Stroke {
    double start, duration, level;
    bool forward;
  };
  std::vector<Stroke> strokes;
  Rng pattern(401);
  bool forward = true;
  for (double t = 0; t < period - 0.08;) {
    const double duration = pattern.range(0.09, 0.17);
    strokes.push_back({t, duration, pattern.range(0.6, 1.0), forward});
    forward = !forward;
    t += duration + pattern.range(0.02, 0.06);
  }
  // Stroke envelope and direction at time t, repeating every period.
  auto at = [&](double t, double& forwardness) {
    double env = 0;
    forwardness = 0.5;
    for (const Stroke& s : strokes) {
      const double into = std::fmod(std::fmod(t - s.start, period) + period, period);
      if (into < s.duration) {
        const double shape = std::sin(kTwoPi / 2 * into / s.duration);
        env += s.level * shape * shape;
        forwardness = s.forward ? 0.75 : 0.25;
      }
    }
    return env;
  };

  Mono out = seamless(period, 0.1, [&](int samples) {
    Rng rng(402);
    Biquad low = Biquad::bandpass(2600, 0.8), high = Biquad::bandpass(4200, 0.8);
    Biquad body = Biquad::lowpass(900), crackle = Biquad::bandpass(5000, 1.0);
    Mono buf(static_cast<size_t>(samples));
    for (int i = 0; i < samples; ++i) {
      double fwd = 0;
      const double env = at(static_cast<double>(i) / kRate, fwd);
      const float n = static_cast<float>(rng.bipolar());
      const double hiss = fwd * low.process(n) + (1 - fwd) * high.process(n);
      const float flake = rng.uniform() < 0.004 * env ? static_cast<float>(rng.bipolar() * 6) : 0.0f;
      buf[i] = static_cast<float>(env * (hiss + 0.3 * body.process(n)) + crackle.process(flake));
    }
    return buf;
  });
  normalise(out, -6);
  return out;
}

Mono ambienceLoop() {
  // The outdoors the levels stand in: a soft breeze that swells and falls, and now and then a
  // bird. Quiet under the music; it runs for as long as one plays.
  const double period = 16.0;
  struct Chirp {
    double start, seconds, from, to, level;
  };
  std::vector<Chirp> chirps;
  Rng pattern(501);
  for (double t = 1.2; t < period - 1.0; t += pattern.range(2.2, 4.5)) {
    // A call of two to four short notes, each a quick glide.
    const int notes = 2 + static_cast<int>(pattern.uniform() * 3);
    const double base = pattern.range(2600, 3800);
    double at = t;
    for (int n = 0; n < notes; ++n) {
      const double seconds = pattern.range(0.05, 0.11);
      const bool up = pattern.uniform() < 0.5;
      chirps.push_back({at, seconds, base * (up ? 0.85 : 1.2), base * (up ? 1.25 : 0.8), pattern.range(0.12, 0.22)});
      at += seconds + pattern.range(0.04, 0.09);
    }
  }

  Mono out = seamless(period, 0.5, [&](int samples) {
    Rng rng(502);
    Biquad gust = Biquad::lowpass(380), air = Biquad::bandpass(900, 0.6);
    Mono buf(static_cast<size_t>(samples));
    for (int i = 0; i < samples; ++i) {
      const double t = static_cast<double>(i) / kRate;
      // Two slow swells that both repeat every period.
      const double swell = 0.55 + 0.3 * std::sin(kTwoPi * t / period) + 0.15 * std::sin(kTwoPi * 3 * t / period + 1.3);
      const float n = static_cast<float>(rng.bipolar());
      buf[i] = static_cast<float>(swell * (0.9 * gust.process(n) + 0.12 * air.process(n)));
    }
    // The birds, and again one period on, where the loop's tail is blended over its head.
    for (const Chirp& c : chirps)
      for (double offset : {0.0, period}) {
        const double glide = c.to - c.from;
        addSweep(
            buf, c.start + offset, c.seconds, [&](double t) { return c.from + glide * t / c.seconds; },
            [&](double t) { return c.level * std::sin(kTwoPi / 2 * t / c.seconds); });
      }
    return buf;
  });
  removeDc(out);
  normalise(out, -9);
  return out;
}

}  // namespace sfx
