#pragma once
// Every key the game keeps in the key/value store, with its type and the value an absent key reads
// as. All readers and writers go through these objects, so each key is spelled in exactly one place.
//
//   Keys::Coin.get()              Keys::Coin.set(Keys::Coin.get() + 10)
//   Keys::ThemeOwned.get(3)       reads "Theme3"
//   Keys::AssignedGroup_.get("X") reads "AssignedGroup_X"
//
// The calls without a store use the game's current store (gf::Prefs); the overloads taking a store
// serve code that owns one (tools, tests, the progress file's migration).
#include <climits>
#include <span>
#include <string>
#include <string_view>

#include "core/GameFacts.h"

namespace gf {
class KeyValueStore;
}

namespace glassfall {

enum class PrefType { Int, String };

// One row of the table. A family is a prefix followed by a number in decimal (no separator, no
// leading zeros) or, for the A/B groups, by a group name.
struct PrefKeyInfo {
  std::string_view name;
  PrefType type;
  int intDefault;
  std::string_view stringDefault;
  bool family;
  int lo = INT_MIN, hi = INT_MAX;  // the integers a run of the game can store
};

class IntPref {
 public:
  constexpr IntPref(std::string_view name, int defaultValue = 0) : name_(name), default_(defaultValue) {}
  // A key whose stored value is only meaningful within lo..hi: anything else reads as the default.
  constexpr IntPref(std::string_view name, int defaultValue, int lo, int hi)
      : name_(name), default_(defaultValue), lo_(lo), hi_(hi) {}
  constexpr std::string_view name() const { return name_; }
  constexpr int defaultValue() const { return default_; }
  constexpr PrefKeyInfo info() const { return {name_, PrefType::Int, default_, {}, false, lo_, hi_}; }

  int get() const;
  int get(const gf::KeyValueStore& store) const;
  void set(int value) const;
  void set(gf::KeyValueStore& store, int value) const;
  bool exists() const;
  bool exists(const gf::KeyValueStore& store) const;
  void remove() const;

 private:
  int checked(int stored) const { return stored < lo_ || stored > hi_ ? default_ : stored; }
  std::string_view name_;
  int default_;
  int lo_ = INT_MIN, hi_ = INT_MAX;
};

// balance + amount, held at the ends of the int range instead of wrapping round.
constexpr int saturatingAdd(int balance, int amount) {
  if (amount > 0 && balance > INT_MAX - amount) return INT_MAX;
  if (amount < 0 && balance < INT_MIN - amount) return INT_MIN;
  return balance + amount;
}

class StringPref {
 public:
  constexpr StringPref(std::string_view name, std::string_view defaultValue = {})
      : name_(name), default_(defaultValue) {}
  constexpr std::string_view name() const { return name_; }
  constexpr std::string_view defaultValue() const { return default_; }
  constexpr PrefKeyInfo info() const { return {name_, PrefType::String, 0, default_, false}; }

  std::string get() const;
  std::string get(const gf::KeyValueStore& store) const;
  void set(std::string_view value) const;
  void set(gf::KeyValueStore& store, std::string_view value) const;
  bool exists() const;
  bool exists(const gf::KeyValueStore& store) const;
  void remove() const;

 private:
  std::string_view name_;
  std::string_view default_;
};

// "Theme" + 3 -> "Theme3".
class IntPrefFamily {
 public:
  constexpr IntPrefFamily(std::string_view prefix, int defaultValue = 0) : prefix_(prefix), default_(defaultValue) {}
  // Members whose stored value is only meaningful within lo..hi: anything else reads as the default.
  constexpr IntPrefFamily(std::string_view prefix, int defaultValue, int lo, int hi)
      : prefix_(prefix), default_(defaultValue), lo_(lo), hi_(hi) {}
  constexpr std::string_view prefix() const { return prefix_; }
  constexpr int defaultValue() const { return default_; }
  constexpr PrefKeyInfo info() const { return {prefix_, PrefType::Int, default_, {}, true, lo_, hi_}; }

  std::string key(int n) const;
  int get(int n) const;
  int get(const gf::KeyValueStore& store, int n) const;
  void set(int n, int value) const;
  void set(gf::KeyValueStore& store, int n, int value) const;
  bool exists(int n) const;
  bool exists(const gf::KeyValueStore& store, int n) const;

 private:
  int checked(int stored) const { return stored < lo_ || stored > hi_ ? default_ : stored; }
  std::string_view prefix_;
  int default_;
  int lo_ = INT_MIN, hi_ = INT_MAX;
};

// "AssignedGroup_" + "Rewarded" -> "AssignedGroup_Rewarded".
class StringPrefFamily {
 public:
  constexpr StringPrefFamily(std::string_view prefix, std::string_view defaultValue = {})
      : prefix_(prefix), default_(defaultValue) {}
  constexpr std::string_view prefix() const { return prefix_; }
  constexpr std::string_view defaultValue() const { return default_; }
  constexpr PrefKeyInfo info() const { return {prefix_, PrefType::String, 0, default_, true}; }

  std::string key(std::string_view suffix) const;
  std::string get(std::string_view suffix) const;
  std::string get(const gf::KeyValueStore& store, std::string_view suffix) const;
  void set(std::string_view suffix, std::string_view value) const;
  void set(gf::KeyValueStore& store, std::string_view suffix, std::string_view value) const;
  bool exists(std::string_view suffix) const;
  bool exists(const gf::KeyValueStore& store, std::string_view suffix) const;

 private:
  std::string_view prefix_;
  std::string_view default_;
};

namespace Keys {

// Progress and economy.
// A value outside a key's range is one no run of the game can store (a damaged or hand-edited
// store): it reads as the key's default, and the store's check at start-up takes it out.
inline constexpr IntPref FirstTime{"FirstTime", 0, 0, 1};  // 1 once the first-run defaults were stored
// Level to play next (1..kLevelCount) = its scene index; a stored value outside 0..kLevelCount reads as 0 (absent).
inline constexpr IntPref CurrentLevel{"CurrentLevel", 0, 0, kLevelCount};
inline constexpr IntPref Skip{"Skip", 0, 0, INT_MAX};  // skip tokens
inline constexpr IntPref Coin{"Coin", 0, 0, INT_MAX};  // coin balance
inline constexpr IntPrefFamily Level{"Level"};         // older layout: best stars of level N (read once)
// The store's copy of the progress file's entries, saved in the same transaction as the coins of
// a finished level so that the two files never part (see LevelProgress.h).
inline constexpr StringPref LevelProgressCopy{"LevelProgressCopy"};

// Cosmetics: the selected item, and one ownership flag per item (1 = owned).
inline constexpr IntPref Theme{"Theme", 0, 0, INT_MAX};
inline constexpr IntPrefFamily ThemeOwned{"Theme", 0, 0, 1};
inline constexpr IntPref BallSetNumber{"BallSetNumber", 0, 0, INT_MAX};
inline constexpr IntPrefFamily BallSetNumberOwned{"BallSetNumber", 0, 0, 1};
inline constexpr IntPref WineGlassColor{"WineGlassColor", 0, 0, INT_MAX};
inline constexpr IntPrefFamily WineGlassColorOwned{"WineGlassColor", 0, 0, 1};
inline constexpr IntPref LastWineGlassColor{"LastWineGlassColor", 0, 0, INT_MAX};  // last non-special colour in use
inline constexpr IntPref BossGlassType{"BossGlassType", 0, 0, 2};  // face variant of the next face level

// Settings: 0 = on, 1 = off, so that a new player has everything on (anything but 0 reads as off).
inline constexpr IntPref Music{"Music"};
inline constexpr IntPref Sound{"Sound"};
inline constexpr IntPref Vibration{"Vibration"};
// Volumes in percent, 0..100, applied under the switches above (a switched-off sound stays silent).
inline constexpr IntPref MusicVolume{"MusicVolume", 100, 0, 100};
inline constexpr IntPref SoundVolume{"SoundVolume", 100, 0, 100};
// The language the player chose ("de"); absent: the device's locale decides.
inline constexpr StringPref Language{"Language"};

// Screens, prompts and timing.
inline constexpr StringPref sysString{"sysString"};  // last free wheel spin, date-time ticks in decimal
inline constexpr IntPref LCStoreButtonPressed{"LCStoreButtonPressed", 0, 0, 1};
inline constexpr IntPref ReviewLevel{"ReviewLevel", 0, 0, kLevelCount};
inline constexpr IntPrefFamily ReviewShown{"ReviewShown", 0, 0, 1};
inline constexpr IntPref AndroidReviewShown{"AndroidReviewShown", 0, 0, INT_MAX};
inline constexpr IntPref AndroiodReviewGiven{"AndroiodReviewGiven", 0, 0, 1};
inline constexpr IntPref ControlsCardShown{"ControlsCardShown", 0, 0, 1};  // 1 once the keys' card showed by itself

// Services.
inline constexpr IntPref cons{"cons", 0, -1, 1};  // consent: absent = never answered, 1 = given, -1 = withdrawn
inline constexpr StringPref first_installed_version{"first_installed_version", "2.30"};
inline constexpr StringPrefFamily AssignedGroup_{"AssignedGroup_"};
inline constexpr StringPref SdkDetailsEntry{"SdkDetailsEntry"};
inline constexpr IntPref int_ad_delay{"int_ad_delay"};  // only its presence matters

// Desktop: where the window stood when the game last closed, "x y width height fullscreen".
inline constexpr StringPref WindowPlacement{"WindowPlacement"};

// The whole table, in the order above.
std::span<const PrefKeyInfo> all();
// The row a stored key belongs to (an exact key first, then a family whose prefix it extends by a
// number or, for string families, by any name); null for a key the game does not use.
const PrefKeyInfo* describe(std::string_view storedKey);
// Why the value stored under `storedKey` is one no run of the game can write (the other type, or
// an integer outside the key's range), as "Coin=-52"; empty when it is fine or the key is not the
// game's. The store's check at start-up.
std::string refusal(const gf::KeyValueStore& store, std::string_view storedKey);

}  // namespace Keys

}  // namespace glassfall
