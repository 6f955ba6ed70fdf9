#pragma once
// Opens web and store addresses in the system's handler. Only http(s) and store addresses are
// opened, never through a shell, so an address cannot run a command.
#include <memory>
#include <string>
#include <vector>

namespace glassfall {

class LinkOpener {
 public:
  virtual ~LinkOpener() = default;
  // True when the address was handed to the system.
  bool open(const std::string& address);
  // http://, https://, market:// and itms-apps:// with no spaces or control characters.
  static bool allowed(const std::string& address);

  static LinkOpener& current();
  static void install(std::unique_ptr<LinkOpener> opener);  // null: the system one

 protected:
  virtual bool launch(const std::string& address) = 0;
};

// Starts xdg-open with the address as its single argument.
class SystemLinkOpener : public LinkOpener {
 protected:
  bool launch(const std::string& address) override;
};

// Keeps what would have been opened (tests, headless runs).
class RecordingLinkOpener : public LinkOpener {
 public:
  std::vector<std::string> opened;

 protected:
  bool launch(const std::string& address) override {
    opened.push_back(address);
    return true;
  }
};

}  // namespace glassfall
