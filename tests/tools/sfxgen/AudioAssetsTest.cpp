// The sounds the build synthesizes: present, in the format the game loads, sensibly long and loud,
// never clipped, and sounding like what they name.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <string>
#include <vector>

namespace {

struct Wav {
  int channels = 0, rate = 0;
  SDL_AudioFormat format = 0;
  std::vector<float> mono;  // channels averaged, -1..1
  int clipped = 0;          // samples at full scale
  float peak = 0;
  double seconds() const { return rate ? static_cast<double>(mono.size()) / rate : 0; }
};

std::string pathOf(const std::string& name) { return std::string(GLASSFALL_BUILD_ASSETS) + "/audio/" + name + ".wav"; }

// Read with SDL, as the game's mixer reads them.
bool readWav(const std::string& name, Wav& out) {
  SDL_AudioSpec have;
  Uint8* buf = nullptr;
  Uint32 len = 0;
  if (!SDL_LoadWAV(pathOf(name).c_str(), &have, &buf, &len)) return false;
  out.channels = have.channels;
  out.rate = have.freq;
  out.format = have.format;
  if (have.format == AUDIO_S16LSB && have.channels > 0) {
    const auto* s = reinterpret_cast<const Sint16*>(buf);
    const size_t frames = len / 2 / have.channels;
    for (size_t f = 0; f < frames; ++f) {
      float sum = 0;
      for (int c = 0; c < have.channels; ++c) {
        const Sint16 v = s[f * have.channels + c];
        out.clipped += (v == 32767 || v == -32768) ? 1 : 0;
        out.peak = std::max(out.peak, std::abs(v / 32768.0f));
        sum += v / 32768.0f;
      }
      out.mono.push_back(sum / have.channels);
    }
  }
  SDL_FreeWAV(buf);
  return true;
}

double db(double v) { return 20 * std::log10(std::max(v, 1e-9)); }

// Power spectrum summed over Hann-windowed frames of the first `seconds`.
std::vector<double> spectrum(const std::vector<float>& x, double seconds, int rate, int n = 2048) {
  std::vector<double> power(n / 2, 0.0);
  const size_t end = std::min(x.size(), static_cast<size_t>(seconds * rate));
  for (size_t start = 0; start + n <= end; start += n / 2) {
    std::vector<std::complex<double>> a(n);
    for (int i = 0; i < n; ++i) a[i] = x[start + i] * (0.5 - 0.5 * std::cos(2 * M_PI * i / n));
    for (int i = 1, j = 0; i < n; ++i) {  // iterative radix-2 FFT
      int bit = n >> 1;
      for (; j & bit; bit >>= 1) j ^= bit;
      j ^= bit;
      if (i < j) std::swap(a[i], a[j]);
    }
    for (int len = 2; len <= n; len <<= 1) {
      const std::complex<double> w = std::polar(1.0, -2 * M_PI / len);
      for (int i = 0; i < n; i += len) {
        std::complex<double> wk = 1;
        for (int k = 0; k < len / 2; ++k, wk *= w) {
          auto u = a[i + k], v = a[i + k + len / 2] * wk;
          a[i + k] = u + v;
          a[i + k + len / 2] = u - v;
        }
      }
    }
    for (int k = 0; k < n / 2; ++k) power[k] += std::norm(a[k]);
  }
  return power;
}

double shareAbove(const std::vector<double>& p, double hz, int rate) {
  const double bin = static_cast<double>(rate) / (2 * p.size());
  double above = 0, total = 0;
  for (size_t k = 0; k < p.size(); ++k) {
    total += p[k];
    if (k * bin >= hz) above += p[k];
  }
  return total > 0 ? above / total : 0;
}

// Share of the energy within a few bins of the `peaks` strongest spectral peaks: near 1 for a
// tone and its overtones, small for noise.
double tonalShare(std::vector<double> p, int peaks = 6, int width = 4) {
  double total = 0;
  for (double v : p) total += v;
  double inPeaks = 0;
  for (int i = 0; i < peaks; ++i) {
    const auto top = std::max_element(p.begin(), p.end()) - p.begin();
    for (long k = std::max(0L, top - width); k <= std::min<long>(p.size() - 1, top + width); ++k) {
      inPeaks += p[k];
      p[k] = 0;
    }
  }
  return total > 0 ? inPeaks / total : 0;
}

double zeroCrossingsPerSecond(const std::vector<float>& x, double seconds, int rate) {
  const size_t end = std::min(x.size(), static_cast<size_t>(seconds * rate));
  int n = 0;
  for (size_t i = 1; i < end; ++i) n += (x[i - 1] < 0) != (x[i] < 0);
  return n / (static_cast<double>(end) / rate);
}

struct Expected {
  const char* name;
  double minSeconds, maxSeconds;
  int channels;
  bool loops;
};

const Expected kSounds[] = {
    {"ButtonSFX", 0.05, 0.3, 1, false},     {"BallPlatfromSFX", 0.1, 0.6, 1, false},
    {"BallBallSFX", 0.05, 0.4, 1, false},   {"BallHitGlass_1", 0.5, 2.5, 1, false},
    {"BallHitGlass_2", 0.5, 2.5, 1, false}, {"BallHitGlass_3", 0.5, 2.5, 1, false},
    {"GlassBreak_1", 0.6, 2.5, 1, false},   {"GlassBreak_2", 0.6, 2.5, 1, false},
    {"GlassBreak_3", 0.6, 2.5, 1, false},   {"starSFX", 0.4, 2.0, 1, false},
    {"BadgeSFX", 0.6, 3.0, 1, false},       {"ConfettiSFX", 0.5, 2.5, 1, false},
    {"Coin", 0.2, 1.2, 1, false},           {"SpinWheel", 0.02, 0.2, 1, false},
    {"SpinWheelPrize", 0.6, 3.0, 1, false}, {"RopeBreak", 0.2, 1.2, 1, false},
    {"Spring", 0.3, 1.5, 1, false},         {"ScratchLoop", 1.0, 4.0, 1, true},
    {"BGMusic", 20.0, 40.0, 2, true},       {"Ambience", 10.0, 20.0, 1, true},
};

TEST(AudioAssetsTest, EveryClipIsThereInTheGamesFormatAndLevel) {
  for (const Expected& e : kSounds) {
    SCOPED_TRACE(e.name);
    Wav w;
    ASSERT_TRUE(readWav(e.name, w)) << pathOf(e.name) << ": " << SDL_GetError();
    EXPECT_EQ(w.format, AUDIO_S16LSB);
    EXPECT_EQ(w.rate, 44100);
    EXPECT_EQ(w.channels, e.channels);
    EXPECT_GE(w.seconds(), e.minSeconds);
    EXPECT_LE(w.seconds(), e.maxSeconds);
    EXPECT_EQ(w.clipped, 0);
    EXPECT_LE(db(w.peak), -0.5) << "headroom";
    EXPECT_GE(db(w.peak), -12.0) << "loud enough to hear over the music";

    if (e.loops) continue;
    // Ends in silence: the last 10 ms are far below the peak, so nothing is cut off with a click.
    float tail = 0;
    for (size_t i = w.mono.size() - w.rate / 100; i < w.mono.size(); ++i) tail = std::max(tail, std::abs(w.mono[i]));
    EXPECT_LT(db(tail) - db(w.peak), -40.0);
  }
}

TEST(AudioAssetsTest, LoopsRunIntoTheirStartWithoutASeam) {
  for (const char* name : {"ScratchLoop", "BGMusic", "Ambience"}) {
    SCOPED_TRACE(name);
    Wav w;
    ASSERT_TRUE(readWav(name, w));
    // The jump from the last sample to the first must look like any other step in the file.
    std::vector<float> steps;
    for (size_t i = 1; i < w.mono.size(); ++i) steps.push_back(std::abs(w.mono[i] - w.mono[i - 1]));
    std::nth_element(steps.begin(), steps.begin() + steps.size() * 999 / 1000, steps.end());
    const float p999 = steps[steps.size() * 999 / 1000];
    EXPECT_LE(std::abs(w.mono.front() - w.mono.back()), p999);
  }
}

TEST(AudioAssetsTest, GlassBreaksAreBrightShattersAndTheCoinIsATone) {
  Wav coin;
  ASSERT_TRUE(readWav("Coin", coin));
  const auto coinSpectrum = spectrum(coin.mono, 0.5, coin.rate);
  EXPECT_GT(tonalShare(coinSpectrum), 0.8);
  EXPECT_LT(shareAbove(coinSpectrum, 4000, coin.rate), 0.05);

  for (const char* name : {"GlassBreak_1", "GlassBreak_2", "GlassBreak_3"}) {
    SCOPED_TRACE(name);
    Wav w;
    ASSERT_TRUE(readWav(name, w));
    const auto s = spectrum(w.mono, 0.5, w.rate);
    EXPECT_GT(shareAbove(s, 4000, w.rate), 0.3) << "energy above 4 kHz";
    EXPECT_LT(tonalShare(s), 0.5) << "spread over many frequencies, not a beep";
    EXPECT_GT(zeroCrossingsPerSecond(w.mono, 0.5, w.rate), 4000);
  }
}

}  // namespace
