#include "engine/render/PictureFile.h"

#include <SDL_image.h>

#include <cstring>

#define QOI_IMPLEMENTATION
#define QOI_NO_STDIO
// Decoded pixels become a surface's own (freed by SDL_FreeSurface), so they come from SDL's heap.
#define QOI_MALLOC(size) SDL_malloc(size)
#define QOI_FREE(p) SDL_free(p)
#include <qoi.h>

#include <cerrno>
#include <cstdio>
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
  if (!in.read(bytes.data(), std::streamsize(bytes.size())))
    return fail(error, path.string() + ": cannot read"), nullptr;
  qoi_desc desc{};
  void* pixels = qoi_decode(bytes.data(), int(bytes.size()), &desc, 4);
  if (!pixels) return fail(error, path.string() + ": not a QOI picture"), nullptr;
  // The surface takes the decoded pixels as they are (rows of exactly width x 4 bytes), rather
  // than a copy: a page is 16 MB, and four decode at once while the game starts.
  SurfacePtr out(SDL_CreateRGBSurfaceWithFormatFrom(pixels, int(desc.width), int(desc.height), 32, int(desc.width) * 4,
                                                    SDL_PIXELFORMAT_RGBA32));
  if (!out) {
    QOI_FREE(pixels);
    return fail(error, path.string() + ": " + SDL_GetError()), nullptr;
  }
  out->flags &= ~SDL_PREALLOC;  // now the surface's own: SDL_FreeSurface frees them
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
  const bool written = writeWholeOutput(path, std::string_view(static_cast<const char*>(encoded), size_t(size)), error);
  QOI_FREE(encoded);
  return written;
}

namespace {

// An SDL stream that appends what is written to a string: the PNG is made in memory first, so
// every byte of the file goes through one checked write.
SDL_RWops* appendingTo(std::string& bytes) {
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) return nullptr;
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->hidden.unknown.data1 = &bytes;
  rw->size = [](SDL_RWops* self) -> Sint64 {
    return Sint64(static_cast<std::string*>(self->hidden.unknown.data1)->size());
  };
  rw->seek = [](SDL_RWops* self, Sint64, int whence) -> Sint64 {
    // libpng only asks where it is (and writes in order).
    if (whence != RW_SEEK_CUR && whence != RW_SEEK_END) return SDL_SetError("a PNG in memory is written in order");
    return Sint64(static_cast<std::string*>(self->hidden.unknown.data1)->size());
  };
  rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  rw->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
    static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
  };
  rw->close = [](SDL_RWops* self) -> int {
    SDL_FreeRW(self);
    return 0;
  };
  return rw;
}

}  // namespace

bool writePng(SDL_Surface* surface, const std::filesystem::path& path, std::string* error) {
  std::string bytes;
  SDL_RWops* rw = surface ? appendingTo(bytes) : nullptr;
  if (!rw || IMG_SavePNG_RW(surface, rw, 1) != 0)
    return fail(error, path.string() + ": cannot encode: " + IMG_GetError());
  return writeWholeOutput(path, bytes, error);
}

bool writeWholeOutput(const std::filesystem::path& path, std::string_view bytes, std::string* error) {
  FILE* out = std::fopen(path.c_str(), "wb");
  if (!out) return fail(error, path.string() + ": " + std::strerror(errno));
  const bool wrote = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size() && std::fflush(out) == 0;
  const int writeError = errno;
  const bool closed = std::fclose(out) == 0;
  if (wrote && closed) return true;
  const std::string why = std::strerror(wrote ? errno : writeError);
  // No half picture is left behind to be taken for a whole one (a device such as /dev/full stays).
  std::error_code ignored;
  if (std::filesystem::is_regular_file(path, ignored)) std::filesystem::remove(path, ignored);
  return fail(error, path.string() + ": cannot write: " + why);
}

}  // namespace gf
