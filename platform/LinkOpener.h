#pragma once
// Opens web and store addresses in the system's handler. Only http(s) and store addresses are
// opened, never through a shell, so an address cannot run a command.
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace glassfall {

class LinkOpener {
 public:
  virtual ~LinkOpener() = default;
  // True when the address was handed to a handler of its scheme; false when it is refused or
  // nothing on this system handles its scheme (a desktop has no store app for market://).
  bool open(const std::string& address);
  // http://, https://, market:// and itms-apps:// with no spaces or control characters.
  static bool allowed(const std::string& address);

  static LinkOpener& current();
  static void install(std::unique_ptr<LinkOpener> opener);  // null: the system one

 protected:
  virtual bool launch(const std::string& address) = 0;
  // Whether something opens addresses of `scheme` ("market"); web addresses always open.
  virtual bool handles(const std::string& scheme) { return scheme == "http" || scheme == "https"; }
};

// Starts xdg-open with the address as its single argument; a scheme counts as handled when the
// desktop names a default application for it (xdg-mime).
class SystemLinkOpener : public LinkOpener {
 protected:
  bool launch(const std::string& address) override;
  bool handles(const std::string& scheme) override;
};

// Keeps what would have been opened (tests, headless runs).
class RecordingLinkOpener : public LinkOpener {
 public:
  std::vector<std::string> opened;
  std::set<std::string> unhandledSchemes;  // schemes this pretend system cannot open

 protected:
  bool launch(const std::string& address) override {
    opened.push_back(address);
    return true;
  }
  bool handles(const std::string& scheme) override { return !unhandledSchemes.count(scheme); }
};

}  // namespace glassfall
