#pragma once
// A sound by name: "Coin" is the asset "audio/Coin.wav". Loading reads and checks the WAV header
// only; back ends decode the samples when they first play the clip.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace gf {

class AudioClip {
 public:
  // The clip, shared with every other loader of the same file. Throws ResourceError when the file
  // is missing, or is not a PCM WAV file, naming the file.
  static std::shared_ptr<const AudioClip> load(std::string_view name);
  // Same, but null when the clip cannot be loaded (the caller plays nothing).
  static std::shared_ptr<const AudioClip> find(std::string_view name);
  // Header facts of a file, for clips that do not live among the assets. Throws ResourceError.
  static std::shared_ptr<const AudioClip> fromFile(std::string name, const std::filesystem::path& file);

  const std::string& name() const { return name_; }
  const std::filesystem::path& path() const { return path_; }
  int channels() const { return channels_; }
  int sampleRate() const { return sampleRate_; }
  int bitsPerSample() const { return bits_; }
  long long frames() const { return frames_; }
  double length() const { return static_cast<double>(frames_) / sampleRate_; }  // seconds

 private:
  AudioClip() = default;
  std::string name_;
  std::filesystem::path path_;
  int channels_ = 0, sampleRate_ = 0, bits_ = 0;
  long long frames_ = 0;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace gf
