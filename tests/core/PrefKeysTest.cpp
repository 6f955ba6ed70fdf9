// The table of stored keys: names, types and the values absent keys read as.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/PrefKeys.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Prefs.h"
#include "support/TempFolder.h"

namespace {

using glassfall::PrefKeyInfo;
using glassfall::PrefType;
namespace Keys = glassfall::Keys;

// These tests hold the stored-key table to a hand-written list, then use the key accessors on a
// store in a temporary folder. Each Row is matched by position with an entry of Keys::all(), so
// the order of the list counts as much as its contents. The fixture opens the store before a test
// and closes it afterwards, while the refusal test at the end builds a store of its own and passes
// it in.
struct Row {
  std::string name;
  PrefType type;
  // Integer defaults are written in decimal, so "100" for MusicVolume matches what defaultText
  // makes of the number 100.
  std::string absent;  // as text
  // True for a name that is completed by a number or a word, as Level is in Level12. Theme is
  // listed once with each value, so the name alone does not identify a row.
  bool family;
};

// Written out here, independently of the code's table, so a typo on either side shows.
const std::vector<Row> kExpected = {
    {"FirstTime", PrefType::Int, "0", false},
    {"CurrentLevel", PrefType::Int, "0", false},
    {"Skip", PrefType::Int, "0", false},
    {"Coin", PrefType::Int, "0", false},
    {"Level", PrefType::Int, "0", true},
    {"LevelProgressCopy", PrefType::String, "", false},
    {"Theme", PrefType::Int, "0", false},
    {"Theme", PrefType::Int, "0", true},
    {"BallSetNumber", PrefType::Int, "0", false},
    {"BallSetNumber", PrefType::Int, "0", true},
    {"WineGlassColor", PrefType::Int, "0", false},
    {"WineGlassColor", PrefType::Int, "0", true},
    {"LastWineGlassColor", PrefType::Int, "0", false},
    {"BossGlassType", PrefType::Int, "0", false},
    {"Music", PrefType::Int, "0", false},
    {"Sound", PrefType::Int, "0", false},
    {"Vibration", PrefType::Int, "0", false},
    {"MusicVolume", PrefType::Int, "100", false},
    {"SoundVolume", PrefType::Int, "100", false},
    {"Language", PrefType::String, "", false},
    {"sysString", PrefType::String, "", false},
    {"LCStoreButtonPressed", PrefType::Int, "0", false},
    {"ReviewLevel", PrefType::Int, "0", false},
    {"ReviewShown", PrefType::Int, "0", true},
    {"AndroidReviewShown", PrefType::Int, "0", false},
    {"AndroiodReviewGiven", PrefType::Int, "0", false},
    {"ControlsCardShown", PrefType::Int, "0", false},
    {"cons", PrefType::Int, "0", false},
    {"first_installed_version", PrefType::String, "2.30", false},
    {"AssignedGroup_", PrefType::String, "", true},
    {"SdkDetailsEntry", PrefType::String, "", false},
    {"int_ad_delay", PrefType::Int, "0", false},
    {"WindowPlacement", PrefType::String, "", false},
};

// Brings the two default fields to the one textual form that Row::absent uses. The type picks the
// field: an Int entry with default 100 gives "100", and another entry gives its stringDefault
// unchanged.
std::string defaultText(const PrefKeyInfo& info) {
  return info.type == PrefType::Int ? std::to_string(info.intDefault) : std::string(info.stringDefault);
}

// GoogleTest builds a new fixture object for each test, so each gets its own TempFolder and starts
// without the keys another test wrote.
class PrefKeysTest : public ::testing::Test {
 protected:
  // The accessors reach the open store without being handed it; the address kept here lets a test
  // look at the raw keys beside them.
  void SetUp() override { store = &gf::Prefs::open(dir.path()); }
  // TearDown runs before the fixture's members are destroyed, so the store is closed while dir
  // still exists.
  void TearDown() override { gf::Prefs::close(); }
  gftest::TempFolder dir;
  gf::KeyValueStore* store = nullptr;
};

TEST_F(PrefKeysTest, TableListsEveryKeyWithItsTypeAndDefault) {
  const auto table = Keys::all();
  // Fatal on purpose: the loop indexes kExpected by the table's positions, and a longer table
  // would read past its end.
  ASSERT_EQ(table.size(), kExpected.size());
  // Name and family together are the identity. {"Theme", false} and {"Theme", true} can both go
  // in, but a second {"Theme", true} makes emplace report false and fails the check.
  std::set<std::pair<std::string, bool>> seen;
  for (size_t i = 0; i < table.size(); ++i) {
    SCOPED_TRACE(kExpected[i].name);
    EXPECT_EQ(table[i].name, kExpected[i].name);
    EXPECT_EQ(table[i].type, kExpected[i].type);
    EXPECT_EQ(defaultText(table[i]), kExpected[i].absent);
    EXPECT_EQ(table[i].family, kExpected[i].family);
    EXPECT_TRUE(seen.emplace(std::string(table[i].name), table[i].family).second) << "listed twice";
  }
}

// A fresh store: every plain key and sample members of every family read their default through
// the accessors, and reading writes nothing.
TEST_F(PrefKeysTest, FreshStoreReadsEveryDefault) {
  // Numbers are turned into text so that integer and string keys fit one list and one comparison;
  // what serves the failure message.
  struct Read {
    std::string what;
    std::string value;
    std::string expected;
  };
  // The reads all happen while this list is built, so the check on store->keys() further down sees
  // the effect of the whole set.
  const std::vector<Read> reads = {
      {"FirstTime", std::to_string(Keys::FirstTime.get()), "0"},
      {"CurrentLevel", std::to_string(Keys::CurrentLevel.get()), "0"},
      {"Skip", std::to_string(Keys::Skip.get()), "0"},
      {"Coin", std::to_string(Keys::Coin.get()), "0"},
      {"Level12", std::to_string(Keys::Level.get(12)), "0"},
      {"Theme", std::to_string(Keys::Theme.get()), "0"},
      {"Theme5", std::to_string(Keys::ThemeOwned.get(5)), "0"},
      {"BallSetNumber", std::to_string(Keys::BallSetNumber.get()), "0"},
      {"BallSetNumber12", std::to_string(Keys::BallSetNumberOwned.get(12)), "0"},
      {"WineGlassColor", std::to_string(Keys::WineGlassColor.get()), "0"},
      {"WineGlassColor11", std::to_string(Keys::WineGlassColorOwned.get(11)), "0"},
      {"LastWineGlassColor", std::to_string(Keys::LastWineGlassColor.get()), "0"},
      {"BossGlassType", std::to_string(Keys::BossGlassType.get()), "0"},
      {"Music", std::to_string(Keys::Music.get()), "0"},
      {"Sound", std::to_string(Keys::Sound.get()), "0"},
      {"Vibration", std::to_string(Keys::Vibration.get()), "0"},
      {"sysString", Keys::sysString.get(), ""},
      {"LCStoreButtonPressed", std::to_string(Keys::LCStoreButtonPressed.get()), "0"},
      {"ReviewLevel", std::to_string(Keys::ReviewLevel.get()), "0"},
      {"ReviewShown20", std::to_string(Keys::ReviewShown.get(20)), "0"},
      {"AndroidReviewShown", std::to_string(Keys::AndroidReviewShown.get()), "0"},
      {"AndroiodReviewGiven", std::to_string(Keys::AndroiodReviewGiven.get()), "0"},
      {"first_installed_version", Keys::first_installed_version.get(), "2.30"},
      {"AssignedGroup_Rewarded", Keys::AssignedGroup_.get("Rewarded"), ""},
      {"SdkDetailsEntry", Keys::SdkDetailsEntry.get(), ""},
      {"int_ad_delay", std::to_string(Keys::int_ad_delay.get()), "0"},
  };
  for (const auto& r : reads) EXPECT_EQ(r.value, r.expected) << r.what;
  // A get() that returns 0 cannot tell an absent key from a stored 0, so absence is asked for
  // separately.
  EXPECT_FALSE(Keys::int_ad_delay.exists());
  EXPECT_TRUE(store->keys().empty()) << "a read must not create a key";
}

// Writes land under exactly the key the table names, with the right type, and read back.
TEST_F(PrefKeysTest, WritesUseTheExactKeyAndType) {
  Keys::Coin.set(250);
  // The index comes first and the value second: this stores 1 under Theme3, while the next line
  // stores 3 under plain Theme.
  Keys::ThemeOwned.set(3, 1);
  Keys::Theme.set(3);
  Keys::ReviewShown.set(20, 1);
  Keys::Level.set(12, 2);
  Keys::AssignedGroup_.set("Rewarded", "B");
  Keys::first_installed_version.set("2.41");
  // Eighteen digits are far beyond a 32-bit int, which is why the type of this key matters.
  Keys::sysString.set("638400000000000000");

  // The expected order is by character code, capitals before lower case, which puts
  // first_installed_version and sysString last. Comparing whole vectors also catches an extra key.
  EXPECT_EQ(store->keys(), (std::vector<std::string>{"AssignedGroup_Rewarded", "Coin", "Level12", "ReviewShown20",
                                                     "Theme", "Theme3", "first_installed_version", "sysString"}));
  EXPECT_EQ(store->getInt("Theme3"), 1);
  EXPECT_EQ(store->getInt("Theme"), 3) << "the selection and the ownership flag are different keys";
  EXPECT_TRUE(store->isString("sysString")) << "tick counts stay text";
  EXPECT_FALSE(store->isString("Coin"));
  EXPECT_EQ(Keys::first_installed_version.get(), "2.41");
  // The overload that takes a store must build the same key as the short form; here both look at
  // the same store.
  EXPECT_EQ(Keys::AssignedGroup_.get(*store, "Rewarded"), "B");
  EXPECT_EQ(Keys::Level.get(*store, 12), 2);
  // Neither of these two members was written, so key() gives a name whether or not a value exists.
  // Index 0 keeps its digit, which holds Theme0 apart from the plain Theme.
  EXPECT_EQ(Keys::ThemeOwned.key(0), "Theme0");
  EXPECT_EQ(Keys::WineGlassColorOwned.key(10), "WineGlassColor10");

  // Removal makes the key absent again, so get() falls back to the default 0 instead of the 250
  // written above.
  Keys::Coin.remove();
  EXPECT_FALSE(Keys::Coin.exists());
  EXPECT_EQ(Keys::Coin.get(), 0);
}

TEST_F(PrefKeysTest, DescribeFindsTheRowOfAStoredKey) {
  struct Case {
    const char* key;
    const char* row;  // null: not a key of the game
    bool family;
  };
  // Theme03 is no key because member 3 is spelled Theme3, and ThemeX has no number. Level and
  // AssignedGroup_ exist just as families, so without a suffix they match nothing. WineGlassColor0
  // shows that index 0 itself is accepted.
  const Case cases[] = {
      {"Theme", "Theme", false},
      {"Theme3", "Theme", true},
      {"Theme03", nullptr, false},
      {"ThemeX", nullptr, false},
      {"Level12", "Level", true},
      {"Level", nullptr, false},
      {"LastWineGlassColor", "LastWineGlassColor", false},
      {"WineGlassColor0", "WineGlassColor", true},
      {"AssignedGroup_Shop", "AssignedGroup_", true},
      {"AssignedGroup_", nullptr, false},
      {"ReviewShown35", "ReviewShown", true},
      {"Coins", nullptr, false},
      {"int_ad_delay", "int_ad_delay", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    const PrefKeyInfo* info = Keys::describe(c.key);
    if (!c.row) {
      EXPECT_EQ(info, nullptr);
      // An unknown key has no row to compare, and going on would trip the null check below.
      continue;
    }
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->name, c.row);
    EXPECT_EQ(info->family, c.family);
  }
}

}  // namespace

// The start-up check refuses what no run of the game can store, and only that.
TEST(PrefKeysRefusalTest, RefusesTheOtherTypeAndIntegersOutsideTheKeysRange) {
  // Declared before the store so that it is destroyed after it: the store's file lies in this
  // folder.
  gftest::TempFolder dir;
  gf::KeyValueStore store(gf::KeyValueStore::fileIn(dir.path()));
  struct Case {
    const char* key;
    int value;         // stored as an integer unless text is given
    const char* text;  // null: an integer
    // The exact message expected, where an empty text means the stored value is accepted.
    const char* refusal;
  };
  // The rows share one store and run in order, so Coin is first -52, then 2147483647, then the
  // text "100". A number out of range is reported as key=value and a wrong type in words. Theme3
  // takes 1 but not 2, and a key outside the table passes whatever it holds.
  const Case cases[] = {
      {"Coin", -52, nullptr, "Coin=-52"},
      {"Coin", 2147483647, nullptr, ""},
      {"Coin", 0, "100", "Coin holds text"},
      {"Skip", -1, nullptr, "Skip=-1"},
      {"CurrentLevel", 401, nullptr, "CurrentLevel=401"},
      {"Theme3", 2, nullptr, "Theme3=2"},
      {"Theme3", 1, nullptr, ""},
      {"cons", -1, nullptr, ""},
      {"BossGlassType", 3, nullptr, "BossGlassType=3"},
      {"Level7", -2, nullptr, ""},  // the older layout held any number
      {"Music", 7, nullptr, ""},    // anything but 0 reads as off
      {"sysString", 5, nullptr, "sysString holds a number"},
      {"NotOurs", -5, nullptr, ""},
  };
  for (const auto& c : cases) {
    // The value belongs in the trace because Coin and Theme3 occur in more than one row.
    SCOPED_TRACE(c.key + std::string(" ") + (c.text ? c.text : std::to_string(c.value)));
    if (c.text)
      store.setString(c.key, c.text);
    else
      store.setInt(c.key, c.value);
    EXPECT_EQ(Keys::refusal(store, c.key), c.refusal);
  }
  EXPECT_EQ(Keys::refusal(store, "Skip3"), "") << "absent";
}
