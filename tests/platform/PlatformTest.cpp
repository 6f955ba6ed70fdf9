#include <gtest/gtest.h>

#include "platform/DeviceInfo.h"
#include "platform/LinkOpener.h"

using namespace glassfall;

TEST(LinkOpenerTest, OpensOnlyWebAndStoreAddresses) {
  struct Case {
    const char* address;
    bool opens;
  } cases[] = {
      {"https://example.org/glassfall", true},
      {"http://example.org", true},
      {"market://details?id=org.example.glassfall", true},
      {"itms-apps://itunes.example.com/app/id1", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"https://example.org/a b", false},
      {"https://example.org/;rm -rf ~", false},
      {"https://", false},
      {"", false},
      {"HTTPS://example.org", false},
  };
  RecordingLinkOpener opener;
  for (const auto& c : cases) EXPECT_EQ(opener.open(c.address), c.opens) << c.address;
  EXPECT_EQ(opener.opened.size(), 4u);
}

TEST(DeviceInfoTest, MemoryOverrideWinsAndCanBeLifted) {
  DeviceInfo::overrideMemory(3000);
  EXPECT_EQ(DeviceInfo::systemMemorySize(), 3000);
  DeviceInfo::overrideMemory(std::nullopt);
  EXPECT_GT(DeviceInfo::systemMemorySize(), 100);
}
