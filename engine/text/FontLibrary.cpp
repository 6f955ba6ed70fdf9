#include "engine/text/FontLibrary.h"
#include "engine/core/Log.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <fstream>

namespace gf {

namespace {
const char* familyForScript(Script s) {
  switch (s) {
    case Script::Arabic: return "Noto Sans Arabic";
    case Script::Hebrew: return "Noto Sans Hebrew";
    case Script::Devanagari: return "Noto Sans Devanagari";
    case Script::Thai: return "Noto Sans Thai";
    default: return nullptr;
  }
}

// Too many open sizes would hold a glyph cache each; best-fit searches open several.
constexpr size_t kMaxOpenFaces = 64;
}  // namespace

FontLibrary& FontLibrary::instance() {
  static FontLibrary lib;
  return lib;
}

FontLibrary::~FontLibrary() { clear(); }

bool FontLibrary::available() {
  if (!triedInit_) {
    triedInit_ = true;
    ok_ = TTF_WasInit() > 0 || TTF_Init() == 0;
    if (!ok_) warn("text disabled, SDL_ttf: %s", TTF_GetError());
  }
  return ok_;
}

void FontLibrary::clear() {
  if (TTF_WasInit() > 0) {
    for (auto& [key, f] : fonts_) TTF_CloseFont(f);
    for (TTF_Font* f : retired_) TTF_CloseFont(f);
  }
  fonts_.clear();
  retired_.clear();
}

void FontLibrary::retireAll() {
  if (TTF_WasInit() > 0)
    for (TTF_Font* f : retired_) TTF_CloseFont(f);
  retired_.clear();
  for (auto& [key, f] : fonts_) retired_.push_back(f);
  fonts_.clear();
}

namespace {
// The file of the installed face fontconfig finds closest to `pat` ("" when none).
std::string bestFileFor(FcPattern* pat) {
  FcConfigSubstitute(nullptr, pat, FcMatchPattern);
  FcDefaultSubstitute(pat);
  FcResult result = FcResultNoMatch;
  std::string path;
  if (FcPattern* match = FcFontMatch(nullptr, pat, &result)) {
    FcChar8* file = nullptr;
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
      path = reinterpret_cast<const char*>(file);
    FcPatternDestroy(match);
  }
  return path;
}
}  // namespace

std::string FontLibrary::findFile(const std::string& family, bool bold) {
  auto key = std::make_tuple(family, bold);
  if (auto it = files_.find(key); it != files_.end()) return it->second;
  std::string path;
  if (FcInit()) {
    FcPattern* pat = FcPatternCreate();
    FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pat, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddBool(pat, FC_SCALABLE, FcTrue);
    path = bestFileFor(pat);
    FcPatternDestroy(pat);
  }
  files_[key] = path;
  return path;
}

std::string FontLibrary::findFileForCharacter(char32_t c, char32_t alsoNeeded) {
  const auto key = std::make_pair(c, alsoNeeded);
  if (auto it = characterFiles_.find(key); it != characterFiles_.end()) return it->second;
  std::string path;
  if (FcInit()) {
    FcPattern* pat = FcPatternCreate();
    FcCharSet* cs = FcCharSetCreate();
    FcCharSetAddChar(cs, static_cast<FcChar32>(c));
    if (alsoNeeded) FcCharSetAddChar(cs, static_cast<FcChar32>(alsoNeeded));
    FcPatternAddCharSet(pat, FC_CHARSET, cs);
    FcPatternAddBool(pat, FC_SCALABLE, FcTrue);
    path = bestFileFor(pat);
    FcCharSetDestroy(cs);
    FcPatternDestroy(pat);
  }
  characterFiles_[key] = path;
  return path;
}

std::string FontLibrary::fileFor(const ScriptInfo& script, const std::string& family, bool bold) {
  if (const char* f = familyForScript(script.script)) return findFile(f, bold);
  if (script.script == Script::Other && script.firstOther) {
    // A text in a script with its own face keeps that script's letters: the face must have both.
    const bool ownFace = familyForScript(scriptOf(script.firstLetter)) != nullptr;
    std::string file = findFileForCharacter(script.firstOther, ownFace ? script.firstLetter : 0);
    if (!file.empty()) return file;
  }
  return findFile(family.empty() ? defaultFamily : family, bold);
}

const std::vector<char>* FontLibrary::fileData(const std::string& file) {
  auto [it, fresh] = fileData_.try_emplace(file);
  if (fresh) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (in) {
      it->second.resize(static_cast<size_t>(in.tellg()));
      in.seekg(0);
      if (!in.read(it->second.data(), static_cast<std::streamsize>(it->second.size()))) it->second.clear();
    }
  }
  return it->second.empty() ? nullptr : &it->second;
}

TTF_Font* FontLibrary::font(const ScriptInfo& script, const std::string& family, bool bold, int pixelSize) {
  if (pixelSize <= 0 || !available()) return nullptr;
  std::string file = fileFor(script, family, bold);
  if (file.empty()) return nullptr;
  Key key{file, pixelSize, script.rightToLeft, script.script == Script::Other ? "" : script.tag};
  if (script.script == Script::Other && script.rightToLeft) key.tag = script.tag;
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  // A line's runs hold several faces at once: the faces put aside stay open until the next time.
  if (fonts_.size() >= kMaxOpenFaces) retireAll();
  const std::vector<char>* data = fileData(file);
  SDL_RWops* in = data ? SDL_RWFromConstMem(data->data(), static_cast<int>(data->size())) : nullptr;
  TTF_Font* f = in ? TTF_OpenFontRW(in, 1, pixelSize) : nullptr;
  if (!f) {
    warn("cannot open font %s: %s", file.c_str(), TTF_GetError());
    return nullptr;
  }
  TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
  TTF_SetFontKerning(f, 1);
  // Shaping: the direction puts the first letter of a right-to-left text on the right; the script
  // lets HarfBuzz join Arabic and order Devanagari vowel signs.
  TTF_SetFontDirection(f, script.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
  if (!key.tag.empty()) TTF_SetFontScriptName(f, key.tag.c_str());
  fonts_[key] = f;
  return f;
}

}  // namespace gf
