// Outside links: the settings panel's buttons open the configured addresses only through the
// link opener, an override comes from the environment, and a bad address opens nothing.
#include <stdlib.h>

#include "SettingsFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/popup/LinkSettings.h"
#include "services/popup/URLButton.h"
#include "services/popup/WebViewHandler.h"

namespace settingstest {
namespace {

using glassfall::LinkSettings;

// Sets one link's override for the scope of a test.
class LinkOverride {
 public:
  LinkOverride(const std::string& name, const std::string& value) : var_(LinkSettings::environmentName(name)) {
    ::setenv(var_.c_str(), value.c_str(), 1);
  }
  ~LinkOverride() { ::unsetenv(var_.c_str()); }

 private:
  std::string var_;
};

TEST_F(SettingsTest, TheStorePageIsTheMarketLinkOfThePackageIdentifier) {
  std::string id = LinkSettings::packageIdentifier();
  ASSERT_FALSE(id.empty());
  EXPECT_EQ(LinkSettings::storePage(), "market://details?id=" + id);
  LinkOverride other("packageIdentifier", "org.example.other");
  EXPECT_EQ(LinkSettings::storePage(), "market://details?id=org.example.other");
}

TEST_F(SettingsTest, SettingsButtonsOpenTheirConfiguredPagesThroughTheLinkOpener) {
  openSettings();
  tapButton("SettingsRateButton");
  tapButton("FBButton");
  tapButton("InstaButton");
  std::vector<std::string> expected{LinkSettings::storePage(), LinkSettings::firstSocialPage(),
                                    LinkSettings::secondSocialPage()};
  EXPECT_EQ(links->opened, expected);
  for (const auto& address : expected) EXPECT_TRUE(glassfall::LinkOpener::allowed(address)) << address;
}

TEST_F(SettingsTest, AnOverriddenLinkIsOpenedAndABadOneRefused) {
  openSettings();
  {
    LinkOverride good("firstSocialPage", "https://example.org/community");
    tapButton("FBButton");
  }
  EXPECT_EQ(links->opened, std::vector<std::string>{"https://example.org/community"});

  for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "https://example.org/a b",
                          "https://example.org/;$(reboot)\n", "xdg-open", ""}) {
    SCOPED_TRACE(bad);
    LinkOverride override("secondSocialPage", bad);
    tapButton("InstaButton");
    EXPECT_EQ(links->opened.size(), 1u);
  }
}

// Where nothing on the system opens the store's or the web's pages (no browser), RATE US says so
// and writes the page's address out instead of doing nothing.
TEST_F(SettingsTest, RateUsWithNothingToOpenThePageSaysSoAndGivesTheAddress) {
  links->unhandledSchemes = {"market", "https"};
  openSettings();
  tapButton("SettingsRateButton", 0.8);
  EXPECT_TRUE(links->opened.empty());
  ASSERT_TRUE(showing(canvas().AndriodPopUp.get()));
  gf::GameObject* body = find("BodyText");
  ASSERT_TRUE(body);
  const std::string& text = body->getComponent<gf::Text>()->text;
  EXPECT_NE(text.find(LinkSettings::storeWebPage()), std::string::npos) << text;

  links->unhandledSchemes = {"market"};
  escape(kPress);
  tapButton("SettingsRateButton", 0.8);
  EXPECT_EQ(links->opened, std::vector<std::string>{LinkSettings::storeWebPage()})
      << "the web page, where no store app is";
  EXPECT_FALSE(showing(canvas().AndriodPopUp.get()));
}

// A URLButton is a button whose first child's label is the address.
class UrlButtonTest : public SettingsTest {
 protected:
  gf::GameObject* urlButton(const std::string* label) {
    gf::GameObject* go = gf::GameObject::createWith<gf::RectTransform>("UrlButton");
    go->addComponent<gf::Button>();
    if (label)
      gf::GameObject::createWith<gf::RectTransform>("Label", &go->transform())->addComponent<gf::Text>()->text = *label;
    go->addComponent<glassfall::URLButton>();
    return go;
  }
  void click(gf::GameObject* go) { go->getComponent<gf::Button>()->press(); }
};

TEST_F(UrlButtonTest, OpensItsLabelWithoutSurroundingSpaceAndOnlyGoodAddresses) {
  struct Case {
    std::string label;
    std::vector<std::string> opened;
  };
  const Case cases[] = {
      {"https://example.org/page", {"https://example.org/page"}},
      {"  \n https://example.org/page\t\r\n", {"https://example.org/page"}},
      {"market://details?id=org.example", {"market://details?id=org.example"}},
      {"   ", {}},
      {"ftp://example.org/file", {}},
      {"https://example.org/a page", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    links->opened.clear();
    click(urlButton(&c.label));
    EXPECT_EQ(links->opened, c.opened);
  }
}

TEST_F(UrlButtonTest, WithoutALabelledFirstChildAClickDoesNothing) {
  click(urlButton(nullptr));
  gf::GameObject* iconFirst = gf::GameObject::createWith<gf::RectTransform>("UrlButton");
  iconFirst->addComponent<gf::Button>();
  gf::GameObject::createWith<gf::RectTransform>("Icon", &iconFirst->transform());
  gf::GameObject::createWith<gf::RectTransform>("Label", &iconFirst->transform())->addComponent<gf::Text>()->text =
      "https://example.org/";
  iconFirst->addComponent<glassfall::URLButton>();
  click(iconFirst);
  EXPECT_TRUE(links->opened.empty());
}

TEST_F(UrlButtonTest, ReEnablingDoesNotOpenThePageTwice) {
  std::string label = "https://example.org/once";
  gf::GameObject* go = urlButton(&label);
  go->setActive(false);
  go->setActive(true);
  click(go);
  EXPECT_EQ(links->opened, std::vector<std::string>{label});
}

TEST_F(SettingsTest, WebViewHandlerOpensOnlyThroughTheLinkOpener) {
  auto* web = glassfall::WebViewHandler::Instance();
  EXPECT_TRUE(web->openURL("https://example.org/"));
  EXPECT_FALSE(web->openURL("/bin/sh -c reboot"));
  EXPECT_EQ(links->opened, std::vector<std::string>{"https://example.org/"});
}

}  // namespace
}  // namespace settingstest
