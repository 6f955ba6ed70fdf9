#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/AnalyticsSink.h"
#include "platform/DeviceInfo.h"
#include "platform/LinkOpener.h"
#include "support/TempFolder.h"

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

// Records are appended inside the data folder only: a link in the place of the analytics folder
// or of a service's file is not written through.
TEST(AnalyticsSinkTest, NeverWritesThroughALinkOutOfTheDataFolder) {
  gftest::TempFolder data, outside;
  const std::filesystem::path target = outside / "someone-elses.jsonl";
  std::ofstream(target) << "keep\n";
  auto& sink = glassfall::AnalyticsSink::service("link-test");
  glassfall::AnalyticsSink::setFolder(data.path());
  std::filesystem::create_directories(data / "analytics");
  std::filesystem::create_symlink(target, data / "analytics" / "link-test.jsonl");
  sink.record({{"event", "a"}});
  std::filesystem::remove_all(data / "analytics");
  std::filesystem::create_directory_symlink(outside.path(), data / "analytics");
  sink.record({{"event", "b"}});
  glassfall::AnalyticsSink::setFolder({});
  sink.clear();
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(outside.path()))
    names.push_back(e.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{"someone-elses.jsonl"});
  std::ifstream in(target);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "keep\n");
}
