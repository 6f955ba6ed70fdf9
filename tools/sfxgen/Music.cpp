// The background music: a gentle 30-second loop in C major at 96 beats a minute. Twelve bars of
// electric piano chords over a soft pad and a round bass, a mallet melody, and quiet brushes.
#include <algorithm>
#include <cmath>

#include "Sounds.h"

namespace sfx {

namespace {

constexpr double kBeat = 60.0 / 96.0;
constexpr int kBars = 12;
constexpr double kBar = 4 * kBeat;
constexpr double kLoop = kBars * kBar;  // 30 s

struct Chord {
  int bass;
  std::vector<int> notes;
};

// Cmaj7 Am7 Fmaj7 G6 | Cmaj7 Em7 Fmaj7 Gsus4 | Am7 Dm7 Fmaj7 G7, and G7 leads back to the top.
const std::vector<Chord>& chords() {
  static const std::vector<Chord> c = {
      {48, {60, 64, 67, 71}}, {45, {57, 60, 64, 67}}, {41, {57, 60, 64, 65}}, {43, {59, 62, 64, 67}},
      {48, {60, 64, 67, 71}}, {40, {59, 62, 64, 67}}, {41, {57, 60, 64, 65}}, {43, {60, 62, 67}},
      {45, {57, 60, 64, 67}}, {38, {57, 60, 62, 65}}, {41, {57, 60, 64, 65}}, {43, {59, 62, 65, 67}},
  };
  return c;
}

struct Note {
  int bar;
  double beat, beats;
  int midi;
};

const std::vector<Note>& melody() {
  static const std::vector<Note> m = {
      {0, 0, 1.5, 76},    {0, 1.5, 0.5, 74}, {0, 2, 1, 76},    {0, 3, 1, 79},      {1, 0, 1.5, 81},   {1, 1.5, 0.5, 79},
      {1, 2, 2, 76},      {2, 0, 1, 77},     {2, 1, 1, 81},    {2, 2, 1, 84},      {2, 3, 1, 81},     {3, 0, 2, 79},
      {3, 2.5, 0.5, 76},  {3, 3, 1, 74},     {4, 0, 1, 76},    {4, 1, 0.5, 79},    {4, 1.5, 1.5, 84}, {4, 3, 1, 83},
      {5, 0, 1.5, 79},    {5, 1.5, 0.5, 76}, {5, 2, 1, 74},    {5, 3, 1, 76},      {6, 0, 1, 77},     {6, 1, 0.5, 76},
      {6, 1.5, 0.5, 77},  {6, 2, 2, 81},     {7, 0, 2, 79},    {7, 2, 1, 74},      {8, 0, 1.5, 84},   {8, 1.5, 0.5, 83},
      {8, 2, 1, 81},      {8, 3, 1, 76},     {9, 0, 1.5, 77},  {9, 1.5, 0.5, 76},  {9, 2, 1, 74},     {9, 3, 1, 77},
      {10, 0, 1, 76},     {10, 1, 1, 77},    {10, 2, 1.5, 81}, {10, 3.5, 0.5, 79}, {11, 0, 2, 79},    {11, 2, 0.5, 77},
      {11, 2.5, 0.5, 74}, {11, 3, 1, 71},
  };
  return m;
}

double at(int bar, double beat) { return bar * kBar + beat * kBeat; }

// Electric piano: a warm fundamental, a little octave and twelfth, and a short tine "ping".
void addPiano(Mono& out, double t, int midi, double amp) {
  const double hz = midiToHz(midi);
  addMode(out, t, hz, amp, 1.1);
  addMode(out, t, 2 * hz, amp * 0.25, 0.5, 0.3);
  addMode(out, t, 3 * hz, amp * 0.07, 0.25, 0.7);
  addMode(out, t, 7 * hz, amp * 0.03, 0.04);
}

// Soft mallet for the tune: the fundamental rings, the overtones are gone in a blink.
void addMallet(Mono& out, Rng& rng, double t, int midi, double beats, double amp) {
  const double hz = midiToHz(midi);
  const double tau = 0.35 + 0.25 * beats * kBeat;
  addMode(out, t, hz, amp, tau);
  addMode(out, t, 2 * hz, amp * 0.15, tau * 0.35, 0.4);
  addMode(out, t, 4 * hz, amp * 0.08, 0.07, 1.1);
  addNoiseBurst(out, rng, t, amp * 0.05, 0.0005, 0.002, 3000, 1.0);
}

// Pad: a few harmonics of two slightly detuned voices, swelling in and fading out slowly.
void addPad(Mono& out, double t, double duration, int midi, double amp, double detune, double phase) {
  const double hz = midiToHz(midi);
  auto env = [=](double s) {
    double a = std::min(1.0, s / 0.6);
    if (s > duration) a *= std::max(0.0, 1 - (s - duration) / 0.8);
    return amp * a;
  };
  for (int n = 1; n <= 3; ++n)
    for (double d : {-detune, detune}) {
      const double f = n * hz * (1 + d), w = 1.0 / (n * n);
      Mono voice(static_cast<size_t>(samplesFor(duration + 0.8)), 0.0f);
      double ph = phase * n;
      for (size_t i = 0; i < voice.size(); ++i) {
        voice[i] = static_cast<float>(w * env(static_cast<double>(i) / kRate) * std::sin(ph));
        ph += kTwoPi * f / kRate;
      }
      addInto(out, voice, t);
    }
}

void addBass(Mono& out, double t, int midi, double beats, double amp) {
  const double hz = midiToHz(midi), duration = beats * kBeat;
  auto env = [=](double s) {
    double a = std::min(1.0, s / 0.005) * std::exp(-s / 0.5);
    if (s > duration) a *= std::max(0.0, 1 - (s - duration) / 0.06);
    return amp * a;
  };
  addSweep(
      out, t, duration + 0.06, [=](double) { return hz; }, env);
  addSweep(
      out, t, duration + 0.06, [=](double) { return 2 * hz; }, [=](double s) { return 0.3 * env(s); });
  addSweep(
      out, t, duration + 0.06, [=](double) { return 3 * hz; }, [=](double s) { return 0.1 * env(s); });
}

void addKick(Mono& out, double t, double amp) {
  addSweep(
      out, t, 0.4, [](double s) { return 48 + 70 * std::exp(-s / 0.03); },
      [=](double s) { return amp * std::min(1.0, s / 0.002) * std::exp(-s / 0.16); });
}

}  // namespace

Render musicLoop() {
  // Everything is rendered into buffers twice the loop's length; afterwards the second half (only
  // ringing tails and reverb) is folded onto the first, so the loop continues into itself exactly.
  // Every step before the fold is linear, so folding afterwards is the same as playing forever.
  const int loop = samplesFor(kLoop);
  const size_t total = 2 * static_cast<size_t>(loop);
  Mono piano(total), lead(total), padL(total), padR(total), bass(total), kick(total), shaker(total), brush(total);
  Rng rng(501);
  auto humanise = [&](double t) { return t + rng.range(-0.006, 0.006); };

  for (int bar = 0; bar < kBars; ++bar) {
    const Chord& c = chords()[bar];
    // Piano comping: on one, a push on the and of two, lighter touches between.
    const struct {
      double beat, velocity;
      bool full;
    } comp[] = {{0, 1.0, true}, {1.5, 0.45, false}, {2.5, 0.7, true}, {3.5, 0.4, false}};
    // Bar 8 is a Gsus4 whose C falls to B halfway through.
    auto voiced = [&](int n, double beat) { return bar == 7 && n == 60 && beat >= 2 ? 59 : n; };
    for (const auto& hit : comp)
      for (size_t i = hit.full ? 0 : 1; i < c.notes.size(); ++i)
        addPiano(piano, humanise(at(bar, hit.beat)) + 0.008 * i, voiced(c.notes[i], hit.beat),
                 0.16 * hit.velocity * rng.range(0.9, 1.1));
    for (int n : c.notes) {
      const bool falls = voiced(n, 2) != n;
      const double held = falls ? kBar / 2 : kBar;
      addPad(padL, at(bar, 0), held, n, 0.035, 0.0025, 0.0);
      addPad(padR, at(bar, 0), held, n, 0.035, 0.0031, 1.7);
      if (falls) {
        addPad(padL, at(bar, 2), kBar / 2, voiced(n, 2), 0.035, 0.0025, 0.4);
        addPad(padR, at(bar, 2), kBar / 2, voiced(n, 2), 0.035, 0.0031, 2.1);
      }
    }
    addBass(bass, at(bar, 0), c.bass, 1.4, 0.26);
    addBass(bass, at(bar, 2.5), c.bass, 0.9, 0.2);
    addBass(bass, at(bar, 3.5), c.bass + 7, 0.45, 0.14);

    addKick(kick, at(bar, 0), 0.3);
    addKick(kick, at(bar, 2), 0.22);
    for (double b : {1.0, 3.0}) {
      addNoiseBurst(brush, rng, humanise(at(bar, b)), 0.18, 0.002, 0.08, 3000, 0.5);
      addMode(brush, at(bar, b), 1700, 0.05, 0.015);
    }
    const double step = bar == kBars - 1 ? 0.25 : 0.5;  // a little fill into the repeat
    for (double b = 0; b < 4; b += step) {
      const bool off = std::fmod(b, 1.0) != 0;
      addNoiseBurst(shaker, rng, humanise(at(bar, b)), (off ? 0.10 : 0.06) * rng.range(0.8, 1.1), 0.004, 0.025, 7000,
                    0.7);
    }
  }
  for (const Note& n : melody()) addMallet(lead, rng, humanise(at(n.bar, n.beat)), n.midi, n.beats, 0.26);

  Biquad::lowpass(1800).run(padL);
  Biquad::lowpass(1800).run(padR);
  Biquad::lowpass(5000).run(piano);

  // Reverb send from the melodic parts; each side has its own room so the stereo image is wide.
  Mono send(total);
  for (size_t i = 0; i < total; ++i)
    send[i] = 0.6f * piano[i] + 0.8f * lead[i] + 0.4f * (padL[i] + padR[i]) + 0.3f * brush[i];
  Reverb roomL(1.0, 0.84, 0.4, 0), roomR(1.0, 0.84, 0.4, 3);

  Mono left(total), right(total);
  for (size_t i = 0; i < total; ++i) {
    const float wetL = roomL.process(send[i]), wetR = roomR.process(send[i]);
    const float centre = bass[i] + kick[i];
    left[i] = centre + 0.6f * piano[i] + 0.45f * lead[i] + padL[i] + 0.35f * shaker[i] + 0.6f * brush[i] + 0.35f * wetL;
    right[i] = centre + 0.45f * piano[i] + 0.6f * lead[i] + padR[i] + 0.6f * shaker[i] + 0.4f * brush[i] + 0.35f * wetR;
  }
  removeDc(left);
  removeDc(right);

  Render out;
  out.channels = 2;
  out.samples.resize(2 * static_cast<size_t>(loop));
  for (int i = 0; i < loop; ++i) {
    out.samples[2 * i] = left[i] + left[i + loop];
    out.samples[2 * i + 1] = right[i] + right[i + loop];
  }
  normalise(out.samples, -6);  // under the effects: it plays all the time
  return out;
}

}  // namespace sfx
