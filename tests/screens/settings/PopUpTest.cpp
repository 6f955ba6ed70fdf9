// The general pop-up: the message box every notice of the game goes through, and the review
// prompt whose answer is stored (Rate, No Thanks) or put off (Later).
#include <set>

#include "SettingsFixture.h"
#include "core/PrefKeys.h"
#include "engine/ui/Text.h"
#include "services/popup/AndriodPopUpPanel.h"
#include "services/popup/LinkSettings.h"

namespace settingstest {
namespace {

using glassfall::AndriodPopUpPanel;
namespace Keys = glassfall::Keys;

class PopUpTest : public SettingsTest {
 protected:
  AndriodPopUpPanel& popup() { return *canvas().AndriodPopUp->getComponent<AndriodPopUpPanel>(); }
  std::string textOf(const gf::Ref<gf::Text>& t) { return t ? t->text : "<none>"; }
  void openReview() {
    canvas().OpenReviewPanel();
    h.advance(0.5);
  }
};

TEST_F(PopUpTest, TheNoInternetNoticeOfAnAdvertRequestShowsInTheMessageBox) {
  h.play(1, {}, 0.8);
  Keys::Skip.set(0);
  tapButton("GameplaySkipButton", 0.8);  // no token left, and no advert is ever ready yet
  ASSERT_TRUE(popup().messageShowing());
  EXPECT_FALSE(popup().reviewShowing());
  EXPECT_EQ(textOf(popup().TitleText), "NO INTERNET");
  EXPECT_EQ(textOf(popup().BodyText), "We're having trouble connecting to the internet. Please try again later.");
  EXPECT_EQ(textOf(popup().ButtonText), "Ok");
  tapButton("PopUpActionButton");
  EXPECT_FALSE(popup().isOpen());
}

TEST_F(PopUpTest, HidingClearsBothFacesSoTheNextOpeningShowsOnlyItsOwn) {
  canvas().Show_iOS_Native_Dialouge("Locked", "Complete previous level to unlock.", "Ok", true);
  h.advance(0.5);
  openReview();  // over an open message box both faces show
  EXPECT_TRUE(popup().messageShowing());
  EXPECT_TRUE(popup().reviewShowing());
  tapButton("ReviewLaterButton");
  EXPECT_FALSE(popup().isOpen());
  openReview();
  EXPECT_TRUE(popup().reviewShowing());
  EXPECT_FALSE(popup().messageShowing());
}

TEST_F(PopUpTest, ReviewAnswersStoreTheirKeyAndOnlyRateOpensTheStorePage) {
  struct Case {
    const char* button;
    int given;
    bool opensStore;
  };
  const Case cases[] = {
      {"ReviewRateButton", 1, true},
      {"ReviewNoThanksButton", 1, false},
      {"ReviewLaterButton", 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    Keys::AndroiodReviewGiven.set(0);
    links->opened.clear();
    openReview();
    tapButton(c.button);
    EXPECT_EQ(Keys::AndroiodReviewGiven.get(), c.given);
    EXPECT_FALSE(popup().isOpen());
    if (c.opensStore)
      EXPECT_EQ(links->opened, std::vector<std::string>{glassfall::LinkSettings::storePage()});
    else
      EXPECT_TRUE(links->opened.empty());
  }
}

// A desktop has no store app: Rate opens the store's web page instead, and an answer is kept only
// when some page opened; when none did, the message box says so (with the address).
TEST_F(PopUpTest, RateFallsBackToTheWebPageAndCountsOnlyWhatOpened) {
  struct Case {
    const char* name;
    std::set<std::string> unhandled;
    std::vector<std::string> opened;
    int given;
  };
  const Case cases[] = {
      {"store app", {}, {glassfall::LinkSettings::storePage()}, 1},
      {"web page", {"market"}, {glassfall::LinkSettings::storeWebPage()}, 1},
      {"nothing", {"market", "https"}, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Keys::AndroiodReviewGiven.set(0);
    links->opened.clear();
    links->unhandledSchemes = c.unhandled;
    openReview();
    tapButton("ReviewRateButton");
    EXPECT_EQ(links->opened, c.opened);
    EXPECT_EQ(Keys::AndroiodReviewGiven.get(), c.given);
    EXPECT_EQ(popup().isOpen(), c.opened.empty()) << "the notice that nothing opened the page";
    if (popup().isOpen()) popup().OnActioinButtonPressed();
  }
  links->unhandledSchemes.clear();
}

TEST_F(PopUpTest, TheMessageBoxWorksWhileTheGameIsPaused) {
  pauseLevel();
  canvas().Show_iOS_Native_Dialouge("Coming soon", "More levels are on the way! Stay tuned.", "Ok", false);
  h.advance(0.5);
  EXPECT_FLOAT_EQ(popup().NormalPopUpPanel->transform().localScale().x, 1.0f);  // popped in on unscaled time
  tapButton("PopUpActionButton");
  EXPECT_FALSE(popup().isOpen());
  EXPECT_TRUE(showing(pausePanel()));
  EXPECT_EQ(timeScale(), 0.0f);
}

}  // namespace
}  // namespace settingstest
