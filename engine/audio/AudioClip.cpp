#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <fstream>
#include <map>

#include "engine/resources/ResourceError.h"
#include "engine/resources/Resources.h"

namespace gf {

namespace {

uint32_t le32(const unsigned char* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
uint16_t le16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

}  // namespace

AudioClipPtr AudioClip::fromFile(std::string name, const std::filesystem::path& file) {
  auto bad = [&](const std::string& why) {
    return ResourceError("audio clip '" + name + "' (" + file.string() + "): " + why);
  };
  std::ifstream in(file, std::ios::binary);
  if (!in) throw bad("cannot be opened");
  unsigned char head[12];
  if (!in.read(reinterpret_cast<char*>(head), 12) || std::string(reinterpret_cast<char*>(head), 4) != "RIFF" ||
      std::string(reinterpret_cast<char*>(head) + 8, 4) != "WAVE")
    throw bad("not a RIFF/WAVE file");

  std::shared_ptr<AudioClip> clip(new AudioClip());
  clip->name_ = std::move(name);
  clip->path_ = file;
  int blockAlign = 0;
  // Walk the chunks: "fmt " gives the format, "data" the length; anything else is skipped.
  for (;;) {
    unsigned char chunk[8];
    if (!in.read(reinterpret_cast<char*>(chunk), 8)) throw bad("no data chunk");
    const std::string id(reinterpret_cast<char*>(chunk), 4);
    const uint32_t size = le32(chunk + 4);
    if (id == "fmt ") {
      unsigned char fmt[16];
      if (size < 16 || !in.read(reinterpret_cast<char*>(fmt), 16)) throw bad("short fmt chunk");
      const uint16_t format = le16(fmt);
      if (format != 1) throw bad("not PCM (format " + std::to_string(format) + ")");
      clip->channels_ = le16(fmt + 2);
      clip->sampleRate_ = static_cast<int>(le32(fmt + 4));
      blockAlign = le16(fmt + 12);
      clip->bits_ = le16(fmt + 14);
      if (clip->channels_ < 1 || clip->sampleRate_ < 1 || blockAlign < 1) throw bad("bad fmt chunk");
      in.seekg(size - 16 + (size & 1), std::ios::cur);
    } else if (id == "data") {
      if (blockAlign == 0) throw bad("data before fmt");
      const auto dataStart = static_cast<long long>(in.tellg());
      in.seekg(0, std::ios::end);
      if (static_cast<long long>(in.tellg()) < dataStart + size) throw bad("truncated data chunk");
      clip->frames_ = size / blockAlign;
      return clip;
    } else {
      in.seekg(size + (size & 1), std::ios::cur);
    }
  }
}

AudioClipPtr AudioClip::load(std::string_view name) {
  const std::string relative = "audio/" + std::string(name) + ".wav";
  const std::filesystem::path file = Resources::path(relative);
  // Keyed by file, so a test that swaps the asset folders never gets a clip from the old ones.
  static std::map<std::string, AudioClipPtr> cache;
  auto& slot = cache[file.string()];
  if (!slot) slot = fromFile(std::string(name), file);
  return slot;
}

AudioClipPtr AudioClip::find(std::string_view name) {
  try {
    return load(name);
  } catch (const ResourceError&) {
    return nullptr;
  }
}

}  // namespace gf
