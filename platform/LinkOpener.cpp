#include "platform/LinkOpener.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace glassfall {

namespace {
std::unique_ptr<LinkOpener>& slot() {
  static std::unique_ptr<LinkOpener> o = std::make_unique<SystemLinkOpener>();
  return o;
}
bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }
}  // namespace

bool LinkOpener::allowed(const std::string& address) {
  if (address.size() > 2048) return false;
  for (unsigned char c : address)
    if (c <= 0x20 || c == 0x7f) return false;
  for (const char* scheme : {"https://", "http://", "market://", "itms-apps://"})
    if (startsWith(address, scheme) && address.size() > std::char_traits<char>::length(scheme)) return true;
  return false;
}

bool LinkOpener::open(const std::string& address) {
  return allowed(address) && handles(address.substr(0, address.find(':'))) && launch(address);
}

LinkOpener& LinkOpener::current() { return *slot(); }
void LinkOpener::install(std::unique_ptr<LinkOpener> opener) {
  slot() = opener ? std::move(opener) : std::make_unique<SystemLinkOpener>();
}

bool SystemLinkOpener::handles(const std::string& scheme) {
  if (LinkOpener::handles(scheme)) return true;
  // xdg-mime prints the default application's desktop file, or nothing when there is none.
  std::string type = "x-scheme-handler/" + scheme;
  std::string program = "xdg-mime", verb = "query", what = "default";
  char* argv[] = {program.data(), verb.data(), what.data(), type.data(), nullptr};
  int out[2];
  if (pipe(out) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  pid_t child = 0;
  const int rc = posix_spawnp(&child, "xdg-mime", &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  std::string answer;
  char buffer[256];
  for (ssize_t n; rc == 0 && (n = read(out[0], buffer, sizeof buffer)) > 0;) answer.append(buffer, size_t(n));
  close(out[0]);
  if (rc != 0) return false;
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 && answer.find_first_not_of(" \t\r\n") != std::string::npos;
}

bool SystemLinkOpener::launch(const std::string& address) {
  // The address is one argument of xdg-open; no shell sees it. A short-lived middle process starts
  // the handler and exits at once, so the handler is adopted by init and never left a zombie.
  std::string program = "xdg-open";
  char* argv[] = {program.data(), const_cast<char*>(address.c_str()), nullptr};
  pid_t middle = fork();
  if (middle < 0) return false;
  if (middle == 0) {
    pid_t handler = 0;
    int rc = posix_spawnp(&handler, "xdg-open", nullptr, nullptr, argv, environ);
    _exit(rc == 0 ? 0 : 1);
  }
  int status = 0;
  if (waitpid(middle, &status, 0) != middle) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace glassfall
