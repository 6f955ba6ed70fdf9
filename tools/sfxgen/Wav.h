#pragma once
// 16-bit PCM WAV files: writing what the tool renders, reading them back for the report.
#include <filesystem>
#include <string>
#include <vector>

namespace sfx {

struct WavData {
  int channels = 1;
  int sampleRate = 0;
  int bitsPerSample = 0;
  std::vector<float> samples;  // interleaved, in [-1, 1]
  double seconds() const {
    return sampleRate > 0 && channels > 0 ? static_cast<double>(samples.size()) / channels / sampleRate : 0;
  }
};

// Interleaved float samples, clamped and rounded to 16 bits. Throws std::runtime_error on I/O failure.
void writeWav(const std::filesystem::path& path, int channels, int sampleRate, const std::vector<float>& samples);
// Reads a 16-bit PCM file. Throws std::runtime_error naming the file when it is not one.
WavData readWav(const std::filesystem::path& path);

}  // namespace sfx
