#include "solver/ForkEach.h"

#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "solver/JobSlots.h"

namespace glassfall {

namespace {

void writeAll(int fd, const std::string& text) {
  size_t sent = 0;
  while (sent < text.size()) {
    ssize_t n = ::write(fd, text.data() + sent, text.size() - sent);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    sent += size_t(n);
  }
}

struct Child {
  pid_t pid = -1;
  int fd = -1;
  size_t index = 0;
  std::string data;
  bool takenPlace = false;  // runs on a place taken from the shared slots
};

// Forks a process that runs `work` and sends back what it returns.
Child spawn(size_t index, const std::function<std::string()>& work) {
  int fds[2];
  if (::pipe(fds) != 0) throw std::runtime_error(std::string("cannot make a pipe: ") + std::strerror(errno));
  std::fflush(stdout);
  std::fflush(stderr);
  const pid_t parent = ::getpid();
  pid_t pid = ::fork();
  if (pid < 0) {
    ::close(fds[0]);
    ::close(fds[1]);
    throw std::runtime_error(std::string("cannot start a process: ") + std::strerror(errno));
  }
  if (pid == 0) {
    // Work whose caller has gone is wasted: it ends with its parent (a stopped solve leaves no
    // tree of attempts running on).
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != parent) ::_exit(1);
    ::close(fds[0]);
    int status = 0;
    try {
      writeAll(fds[1], work());
    } catch (...) {
      status = 1;  // no text: the caller hears how the process ended
    }
    ::_exit(status);  // no destructors: the parent owns the game's files and objects
  }
  ::close(fds[1]);
  return {pid, fds[0], index, {}};
}

}  // namespace

void forkEach(size_t count, int jobs, const std::function<std::string(size_t)>& work,
              const std::function<void(size_t, const std::string&, int status)>& finished, JobSlots* slots,
              const std::function<void(size_t)>& beforeStart) {
  std::vector<Child> running;
  size_t next = 0;
  bool ownPlaceBusy = false;
  while (next < count || !running.empty()) {
    while (next < count) {
      const bool own = slots && !ownPlaceBusy;
      if (slots ? !own && !slots->tryTake() : int(running.size()) >= jobs) break;
      size_t i = next++;
      try {
        if (beforeStart) beforeStart(i);
        running.push_back(spawn(i, [&work, i] { return work(i); }));
      } catch (...) {
        if (slots && !own) slots->give();
        throw;
      }
      running.back().takenPlace = slots && !own;
      if (own) ownPlaceBusy = true;
    }
    std::vector<pollfd> polls;
    for (const Child& c : running) polls.push_back({c.fd, POLLIN, 0});
    if (slots && next < count) polls.push_back({slots->waitFd(), POLLIN, 0});  // a place freed elsewhere
    if (::poll(polls.data(), polls.size(), -1) < 0 && errno != EINTR)
      throw std::runtime_error(std::string("waiting for forked work failed: ") + std::strerror(errno));
    for (size_t k = running.size(); k-- > 0;) {
      if (!(polls[k].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      Child& c = running[k];
      char buf[8192];
      ssize_t n = ::read(c.fd, buf, sizeof buf);
      if (n < 0 && errno == EINTR) continue;
      if (n > 0) {
        c.data.append(buf, size_t(n));
        continue;
      }
      ::close(c.fd);
      int status = 0;
      while (::waitpid(c.pid, &status, 0) < 0 && errno == EINTR) {
      }
      if (slots) {
        if (c.takenPlace)
          slots->give();
        else
          ownPlaceBusy = false;
      }
      const size_t index = c.index;
      const std::string data = std::move(c.data);
      running.erase(running.begin() + long(k));
      finished(index, data, status);
    }
  }
}

}  // namespace glassfall
