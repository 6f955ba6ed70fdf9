#include "core/PrefKeys.h"

#include <algorithm>
#include <array>

#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Prefs.h"

namespace glassfall {

using gf::KeyValueStore;
using gf::Prefs;

int IntPref::get() const { return get(Prefs::store()); }
int IntPref::get(const KeyValueStore& store) const { return checked(store.getInt(name_, default_)); }
void IntPref::set(int value) const { set(Prefs::store(), value); }
void IntPref::set(KeyValueStore& store, int value) const { store.setInt(name_, value); }
bool IntPref::exists() const { return exists(Prefs::store()); }
bool IntPref::exists(const KeyValueStore& store) const { return store.hasKey(name_); }
void IntPref::remove() const { Prefs::store().deleteKey(name_); }

std::string StringPref::get() const { return get(Prefs::store()); }
std::string StringPref::get(const KeyValueStore& store) const { return store.getString(name_, default_); }
void StringPref::set(std::string_view value) const { set(Prefs::store(), value); }
void StringPref::set(KeyValueStore& store, std::string_view value) const { store.setString(name_, value); }
bool StringPref::exists() const { return exists(Prefs::store()); }
bool StringPref::exists(const KeyValueStore& store) const { return store.hasKey(name_); }
void StringPref::remove() const { Prefs::store().deleteKey(name_); }

std::string IntPrefFamily::key(int n) const { return std::string(prefix_) + std::to_string(n); }
int IntPrefFamily::get(int n) const { return get(Prefs::store(), n); }
int IntPrefFamily::get(const KeyValueStore& store, int n) const { return checked(store.getInt(key(n), default_)); }
void IntPrefFamily::set(int n, int value) const { set(Prefs::store(), n, value); }
void IntPrefFamily::set(KeyValueStore& store, int n, int value) const { store.setInt(key(n), value); }
bool IntPrefFamily::exists(int n) const { return exists(Prefs::store(), n); }
bool IntPrefFamily::exists(const KeyValueStore& store, int n) const { return store.hasKey(key(n)); }

std::string StringPrefFamily::key(std::string_view suffix) const { return std::string(prefix_) + std::string(suffix); }
std::string StringPrefFamily::get(std::string_view suffix) const { return get(Prefs::store(), suffix); }
std::string StringPrefFamily::get(const KeyValueStore& store, std::string_view suffix) const {
  return store.getString(key(suffix), default_);
}
void StringPrefFamily::set(std::string_view suffix, std::string_view value) const {
  set(Prefs::store(), suffix, value);
}
void StringPrefFamily::set(KeyValueStore& store, std::string_view suffix, std::string_view value) const {
  store.setString(key(suffix), value);
}
bool StringPrefFamily::exists(std::string_view suffix) const { return exists(Prefs::store(), suffix); }
bool StringPrefFamily::exists(const KeyValueStore& store, std::string_view suffix) const {
  return store.hasKey(key(suffix));
}

namespace Keys {

namespace {

constexpr std::array kTable{
    FirstTime.info(),
    CurrentLevel.info(),
    Skip.info(),
    Coin.info(),
    Level.info(),
    LevelProgressCopy.info(),
    Theme.info(),
    ThemeOwned.info(),
    BallSetNumber.info(),
    BallSetNumberOwned.info(),
    WineGlassColor.info(),
    WineGlassColorOwned.info(),
    LastWineGlassColor.info(),
    BossGlassType.info(),
    Music.info(),
    Sound.info(),
    Vibration.info(),
    MusicVolume.info(),
    SoundVolume.info(),
    Language.info(),
    sysString.info(),
    LCStoreButtonPressed.info(),
    ReviewLevel.info(),
    ReviewShown.info(),
    AndroidReviewShown.info(),
    AndroiodReviewGiven.info(),
    ControlsCardShown.info(),
    cons.info(),
    first_installed_version.info(),
    AssignedGroup_.info(),
    SdkDetailsEntry.info(),
    int_ad_delay.info(),
    WindowPlacement.info(),
};

// Numbered keys are written without leading zeros ("Theme3", never "Theme03"); a lone "0" is fine.
bool isDecimalIndex(std::string_view s) {
  if (s.empty() || (s.size() > 1 && s[0] == '0')) return false;
  return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::span<const PrefKeyInfo> all() { return kTable; }

std::string refusal(const KeyValueStore& store, std::string_view storedKey) {
  const PrefKeyInfo* row = describe(storedKey);
  if (!row || !store.hasKey(storedKey)) return "";
  const bool isString = store.isString(storedKey);
  if (isString != (row->type == PrefType::String))
    return std::string(storedKey) + (isString ? " holds text" : " holds a number");
  if (isString) return "";
  const int value = store.getInt(storedKey);
  if (value >= row->lo && value <= row->hi) return "";
  return std::string(storedKey) + "=" + std::to_string(value);
}

const PrefKeyInfo* describe(std::string_view storedKey) {
  for (const auto& row : kTable)
    if (!row.family && row.name == storedKey) return &row;
  for (const auto& row : kTable) {
    if (!row.family || !storedKey.starts_with(row.name)) continue;
    const std::string_view rest = storedKey.substr(row.name.size());
    if (row.type == PrefType::String ? !rest.empty() : isDecimalIndex(rest)) return &row;
  }
  return nullptr;
}

}  // namespace Keys

}  // namespace glassfall
