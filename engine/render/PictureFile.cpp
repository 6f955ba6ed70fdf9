#include "engine/render/PictureFile.h"

#include <SDL_image.h>

#include <cstring>

#define QOI_IMPLEMENTATION
#define QOI_NO_STDIO
#include <qoi.h>

#include <fstream>
#include <vector>

namespace gf {

namespace {

bool fail(std::string* error, std::string message) {
  if (error) *error = std::move(message);
  return false;
}

SurfacePtr readQoi(const std::filesystem::path& path, std::string* error) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return fail(error, path.string() + ": cannot read"), nullptr;
  std::vector<char> bytes(size_t(in.tellg()));
  in.seekg(0);
  if (!in.read(bytes.data(), std::streamsize(bytes.size()))) return fail(error, path.string() + ": cannot read"), nullptr;
  qoi_desc desc{};
  void* pixels = qoi_decode(bytes.data(), int(bytes.size()), &desc, 4);
  if (!pixels) return fail(error, path.string() + ": not a QOI picture"), nullptr;
  SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, int(desc.width), int(desc.height), 32, SDL_PIXELFORMAT_RGBA32));
  if (out) {
    const auto* src = static_cast<const unsigned char*>(pixels);
    size_t row = size_t(desc.width) * 4;
    for (unsigned y = 0; y < desc.height; ++y)
      std::memcpy(static_cast<unsigned char*>(out->pixels) + y * size_t(out->pitch), src + y * row, row);
  } else {
    fail(error, path.string() + ": " + SDL_GetError());
  }
  QOI_FREE(pixels);
  return out;
}

}  // namespace

SurfacePtr readPicture(const std::filesystem::path& path, std::string* error) {
  if (path.extension() == ".qoi") return readQoi(path, error);
  SurfacePtr out(IMG_Load(path.string().c_str()));
  if (!out) fail(error, path.string() + ": " + IMG_GetError());
  return out;
}

bool writeQoi(SDL_Surface* rgba, const std::filesystem::path& path, std::string* error) {
  if (!rgba || rgba->format->format != SDL_PIXELFORMAT_RGBA32) return fail(error, "writeQoi wants an RGBA32 surface");
  std::vector<unsigned char> packed(size_t(rgba->w) * rgba->h * 4);
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(packed.data() + size_t(y) * rgba->w * 4, static_cast<unsigned char*>(rgba->pixels) + y * rgba->pitch,
                size_t(rgba->w) * 4);
  qoi_desc desc{unsigned(rgba->w), unsigned(rgba->h), 4, QOI_SRGB};
  int size = 0;
  void* encoded = qoi_encode(packed.data(), &desc, &size);
  if (!encoded) return fail(error, path.string() + ": cannot encode");
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(static_cast<const char*>(encoded), size);
  QOI_FREE(encoded);
  if (!out) return fail(error, path.string() + ": cannot write");
  return true;
}

}  // namespace gf
