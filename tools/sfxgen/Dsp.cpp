#include "Dsp.h"

#include <algorithm>
#include <complex>

namespace sfx {

Biquad Biquad::normalised(double b0, double b1, double b2, double a0, double a1, double a2) {
  Biquad f;
  f.b0_ = b0 / a0;
  f.b1_ = b1 / a0;
  f.b2_ = b2 / a0;
  f.a1_ = a1 / a0;
  f.a2_ = a2 / a0;
  return f;
}

Biquad Biquad::lowpass(double hz, double q) {
  double w = kTwoPi * std::min(hz, 0.45 * kRate) / kRate, c = std::cos(w), a = std::sin(w) / (2 * q);
  return normalised((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + a, -2 * c, 1 - a);
}

Biquad Biquad::highpass(double hz, double q) {
  double w = kTwoPi * std::min(hz, 0.45 * kRate) / kRate, c = std::cos(w), a = std::sin(w) / (2 * q);
  return normalised((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + a, -2 * c, 1 - a);
}

Biquad Biquad::bandpass(double hz, double q) {
  double w = kTwoPi * std::min(hz, 0.45 * kRate) / kRate, c = std::cos(w), a = std::sin(w) / (2 * q);
  return normalised(a, 0, -a, 1 + a, -2 * c, 1 - a);
}

Biquad Biquad::peaking(double hz, double q, double gainDb) {
  double A = std::pow(10.0, gainDb / 40.0);
  double w = kTwoPi * std::min(hz, 0.45 * kRate) / kRate, c = std::cos(w), a = std::sin(w) / (2 * q);
  return normalised(1 + a * A, -2 * c, 1 - a * A, 1 + a / A, -2 * c, 1 - a / A);
}

void addMode(Mono& out, double startSec, double hz, double amp, double tau, double phase) {
  if (hz <= 0 || hz >= 0.47 * kRate || amp == 0) return;
  // A rotating, shrinking phasor: one complex multiply a sample instead of sin and exp.
  const double w = kTwoPi * hz / kRate;
  const std::complex<double> step = std::polar(std::exp(-1.0 / (tau * kRate)), w);
  std::complex<double> z = std::polar(amp, phase);
  int start = samplesFor(startSec);
  for (int i = std::max(0, start); i < static_cast<int>(out.size()); ++i) {
    out[i] += static_cast<float>(z.imag());
    z *= step;
    if (std::norm(z) < 1e-12 * amp * amp) break;  // -120 dB below its start
  }
}

void addNoiseBurst(Mono& out, Rng& rng, double startSec, double amp, double attack, double tau, double centreHz,
                   double q) {
  Biquad band = Biquad::bandpass(centreHz, q);
  int start = samplesFor(startSec);
  int n = samplesFor(attack + tau * 9.0);
  for (int i = 0; i < n && start + i < static_cast<int>(out.size()); ++i) {
    double t = static_cast<double>(i) / kRate;
    double env = t < attack ? t / attack : std::exp(-(t - attack) / tau);
    float s = band.process(static_cast<float>(rng.bipolar()));
    if (start + i >= 0) out[start + i] += static_cast<float>(amp * env) * s;
  }
}

void addInto(Mono& dst, const Mono& src, double startSec, double gain) {
  int start = samplesFor(startSec);
  for (size_t i = 0; i < src.size(); ++i) {
    long j = start + static_cast<long>(i);
    if (j >= 0 && j < static_cast<long>(dst.size())) dst[j] += static_cast<float>(src[i] * gain);
  }
}

void scale(Mono& buf, double gain) {
  for (float& s : buf) s = static_cast<float>(s * gain);
}

float peakOf(const std::vector<float>& buf) {
  float p = 0;
  for (float s : buf) p = std::max(p, std::abs(s));
  return p;
}

void normalise(std::vector<float>& buf, double peakDb) {
  float p = peakOf(buf);
  if (p > 0) scale(buf, dbToGain(peakDb) / p);
}

void fadeOut(Mono& buf, double seconds) {
  int n = std::min<int>(samplesFor(seconds), static_cast<int>(buf.size()));
  for (int i = 0; i < n; ++i) buf[buf.size() - 1 - i] *= static_cast<float>(i) / n;
}

void fadeIn(Mono& buf, double seconds) {
  int n = std::min<int>(samplesFor(seconds), static_cast<int>(buf.size()));
  for (int i = 0; i < n; ++i) buf[i] *= static_cast<float>(i) / n;
}

void removeDc(Mono& buf) {
  // A gentle 20 Hz high-pass rather than subtracting the mean, so decays stay intact.
  Biquad hp = Biquad::highpass(20.0);
  hp.run(buf);
}

void finish(Mono& buf, double peakDb, double fadeSeconds) {
  removeDc(buf);
  normalise(buf, peakDb);
  fadeOut(buf, fadeSeconds);
}

Reverb::Reverb(double size, double decay, double damping, int seed)
    : feedback_(static_cast<float>(decay)), damping_(static_cast<float>(damping)) {
  static const int combLengths[] = {1116, 1188, 1277, 1356, 1422, 1491};
  static const int allpassLengths[] = {556, 441, 341};
  for (int len : combLengths) {
    Delay d;
    d.line.assign(static_cast<size_t>(len * size) + seed * 23, 0.0f);
    combs_.push_back(std::move(d));
  }
  for (int len : allpassLengths) {
    Delay d;
    d.line.assign(static_cast<size_t>(len * size) + seed * 13, 0.0f);
    allpasses_.push_back(std::move(d));
  }
}

float Reverb::process(float x) {
  float sum = 0;
  for (Delay& c : combs_) {
    float y = c.line[c.pos];
    c.lowpass = y * (1 - damping_) + c.lowpass * damping_;  // highs die first, as in a room
    c.line[c.pos] = x + c.lowpass * feedback_;
    c.pos = (c.pos + 1) % c.line.size();
    sum += y;
  }
  float y = sum / static_cast<float>(combs_.size());
  for (Delay& a : allpasses_) {
    float d = a.line[a.pos];
    a.line[a.pos] = y + d * 0.5f;
    y = d - y * 0.5f;
    a.pos = (a.pos + 1) % a.line.size();
  }
  return y;
}

void addReverb(Mono& buf, double wet, double size, double decay, double damping, int seed) {
  Reverb r(size, decay, damping, seed);
  for (float& s : buf) s += static_cast<float>(wet) * r.process(s);
}

}  // namespace sfx
