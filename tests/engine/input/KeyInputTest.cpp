// Keys reach the game as the pointer does: queued between frames, pressed and released for one
// frame each, by their SDL names in any case.
#include <gtest/gtest.h>

#include "engine/input/Input.h"

namespace {

using gf::Input;

// Feeds keys into the static Input class and reads them back frame by frame. A push is only
// queued; beginFrame applies the queue and ends the one-frame pressed and released states of the
// frame before. This state is shared by the whole process, so the fixture resets it on both sides
// of a test, or a held key or a waiting tap would carry over.
class KeyInputTest : public testing::Test {
 protected:
  void SetUp() override { Input::reset(); }
  void TearDown() override { Input::reset(); }
};

TEST_F(KeyInputTest, PressHoldRelease) {
  Input::pushKey("Space", true);
  EXPECT_FALSE(Input::getKey("Space")) << "nothing changes until a frame starts";
  Input::beginFrame();
  EXPECT_TRUE(Input::getKeyDown("space"));
  EXPECT_TRUE(Input::getKey("SPACE"));
  Input::beginFrame();
  EXPECT_FALSE(Input::getKeyDown("Space")) << "pressed for one frame only";
  EXPECT_TRUE(Input::getKey("Space"));
  Input::pushKey("Space", false);
  Input::beginFrame();
  EXPECT_TRUE(Input::getKeyUp("Space"));
  EXPECT_FALSE(Input::getKey("Space"));
  EXPECT_FALSE(Input::getKey("Return")) << "other keys untouched";
}

TEST_F(KeyInputTest, ATapWithinOneFrameCountsAndASecondTapWaits) {
  // Each call queues a whole tap, press and release, which is why the first frame shows the key
  // going up as well.
  Input::pushEscape();
  Input::pushEscape();
  Input::beginFrame();
  EXPECT_TRUE(Input::anyKeyEscape());
  EXPECT_TRUE(Input::getKeyUp("Escape"));
  Input::beginFrame();
  EXPECT_TRUE(Input::anyKeyEscape()) << "the second tap, a frame later";
  Input::beginFrame();
  EXPECT_FALSE(Input::anyKeyEscape());
}

TEST_F(KeyInputTest, ReleaseWithoutPressIsIgnoredAndBackCountsAsEscape) {
  Input::pushKey("A", false);
  Input::beginFrame();
  EXPECT_FALSE(Input::getKeyUp("A"));
  Input::pushKey("AC Back", true);
  Input::beginFrame();
  EXPECT_TRUE(Input::anyKeyEscape());
}

TEST_F(KeyInputTest, KeyNamesAreSpelledAsSdlDoes) {
  EXPECT_EQ(Input::keyName("escape"), "Escape");
  EXPECT_EQ(Input::keyName("a"), "A");
  EXPECT_EQ(Input::keyName("Left"), "Left");
  // A name that SDL does not know gives an empty text.
  EXPECT_EQ(Input::keyName("Banana"), "");
  EXPECT_EQ(Input::keyName(""), "");
}

}  // namespace
