#include "solver/LevelLab.h"

#include <sched.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <stdexcept>
#include <tuple>

#include "core/GameFacts.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/EventSystem.h"
#include "platform/AnalyticsSink.h"
#include "platform/DeviceInfo.h"
#include "platform/MainThread.h"
#include "scenes/GameSession.h"
#include "solver/ForkEach.h"
#include "solver/JobSlots.h"
#include "solver/StateDigest.h"

namespace glassfall {

using nlohmann::json;

std::string dropText(const Drop& d) { return AutoplayDrop{d.x, d.wait}.text(); }

namespace {

// The level the lab builds, kept parsed for every attempt.
struct LabLevel {
  json doc;
  std::string file;
  std::set<std::string> objectNames;   // the file's top-level objects
  std::optional<gf::DataError> fault;  // the last build's error
};
LabLevel* lab = nullptr;

json toJson(const AttemptOutcome& o) {
  return {{"won", o.won},         {"lost", o.lost},       {"balls", o.ballsDropped}, {"stars", o.stars},
          {"seconds", o.seconds}, {"touched", o.touched}, {"glasses", o.glasses},    {"broken", o.broken},
          {"settled", o.settled}, {"error", o.error},     {"digest", o.digest}};
}

AttemptOutcome fromJson(const json& j) {
  AttemptOutcome o;
  o.won = j.at("won");
  o.lost = j.at("lost");
  o.ballsDropped = j.at("balls");
  o.stars = j.at("stars");
  o.seconds = j.at("seconds");
  o.touched = j.at("touched").get<std::vector<std::string>>();
  o.glasses = j.at("glasses");
  o.broken = j.at("broken");
  o.settled = j.at("settled");
  o.error = j.at("error");
  o.digest = j.at("digest");
  return o;
}

// A piece of work for forkEach: what it returns, or the error it throws as an attempt's outcome.
std::function<std::string(size_t)> reporting(const std::function<std::string(size_t)>& work) {
  return [work](size_t i) {
    try {
      return work(i);
    } catch (const std::exception& e) {
      AttemptOutcome failed;
      failed.error = e.what();
      return toJson(failed).dump();
    }
  };
}

// The attempts to play, in groups that share everything but their last drop (the same drops
// before it, seed, phone and limit), in the order of their first members; an attempt without
// drops, or like no other, is a group of one.
std::vector<std::vector<size_t>> branchGroups(const std::vector<AttemptSpec>& attempts, int labMemoryMB) {
  auto key = [&](const AttemptSpec& a) {
    std::vector<float> k{float(a.drops.size())};
    for (size_t d = 0; d + 1 < a.drops.size(); ++d) k.insert(k.end(), {a.drops[d].x, a.drops[d].wait});
    return std::make_tuple(a.seed, a.memoryMB > 0 ? a.memoryMB : labMemoryMB, a.limitSeconds, k);
  };
  std::vector<std::vector<size_t>> groups;
  std::map<decltype(key(attempts.front())), size_t> groupOf;
  for (size_t i = 0; i < attempts.size(); ++i) {
    if (attempts[i].drops.empty()) {
      groups.push_back({i});
      continue;
    }
    auto [at, fresh] = groupOf.try_emplace(key(attempts[i]), groups.size());
    if (fresh) groups.emplace_back();
    groups[at->second].push_back(i);
  }
  return groups;
}

std::string deathOf(int status) {
  if (WIFSIGNALED(status)) return std::string("the attempt's process died: ") + strsignal(WTERMSIG(status));
  return "the attempt's process ended with status " + std::to_string(WEXITSTATUS(status)) + " and no result";
}

}  // namespace

AttemptOutcome outcomeOf(const AutoplayResult& r) {
  AttemptOutcome o;
  o.won = r.won;
  o.lost = r.lost;
  o.ballsDropped = r.ballsDropped;
  o.stars = r.stars;
  o.seconds = r.seconds;
  o.glasses = r.glasses;
  o.broken = r.broken;
  o.settled = r.settled;
  o.touched = r.touched;
  return o;
}

int LevelLab::cores() {
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
  long n = sysconf(_SC_NPROCESSORS_ONLN);
  return n > 0 ? int(n) : 1;
}

LevelLab::LevelLab(std::string levelJson, std::string fileName, int memoryMB) {
  auto level = std::make_unique<LabLevel>();
  level->file = std::move(fileName);
  level->doc = LevelLoader::parse(levelJson, level->file);
  info_ = LevelLoader::readInfo(level->doc, level->file);
  if (info_.level < 1 || info_.level > kLevelCount)
    throw gf::DataError(level->file, "", "level",
                        "a level number is 1.." + std::to_string(kLevelCount) + ", not " + std::to_string(info_.level));
  for (const json& o : level->doc["objects"])
    if (o.is_object() && o.contains("name") && o["name"].is_string())
      level->objectNames.insert(o["name"].get<std::string>());

  std::string pattern = (std::filesystem::temp_directory_path() / "glassfall-lab-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch folder in " + pattern);
  dataDir_ = pattern;
  // The wine of the phone asked for, not of the machine that rates the level.
  memoryMB_ = memoryMB;
  DeviceInfo::overrideMemory(memoryMB);
  SessionOptions options;
  options.dataDir = dataDir_;
  options.seed = 1;
  options.render = false;
  session_ = std::make_unique<GameSession>(options);
  // Attempts change only memory: a store of their own, no analytics files.
  gf::Prefs::use(std::make_unique<gf::KeyValueStore>(":memory:"));
  AnalyticsSink::setFolder({});
  lab = level.release();
  session_->engine().scenes().setProvider(
      info_.level, info_.level,
      [](int) {
        try {
          LevelLoader::build(lab->doc, lab->file);
        } catch (const gf::DataError& e) {
          lab->fault = e;
          throw;
        }
      },
      [](int n) { return "Level" + std::to_string(n); });
  session_->bootToHome();
  // Nothing is drawn and only the pointer's own frames need the UI laid out.
  if (auto* ui = gf::EventSystem::instance()) ui->skipIdleFrames = true;
  if (gf::Camera* cam = gf::Camera::main()) {
    float edge =
        cam->screenToWorld({float(session_->engine().screenWidth()), float(session_->engine().screenHeight())}).x;
    reach_ = edge - 0.225f;
  }

  // Builds the level once, away from the pristine game, to report a bad file here.
  std::optional<gf::DataError> fault;
  forkEach(
      1, 1, reporting([this](size_t) {
        AttemptSpec probe;
        probe.limitSeconds = 0.05;
        runHere(probe);
        if (!lab->fault) return std::string("{}");
        const gf::DataError& e = *lab->fault;
        return json{{"file", e.file()}, {"object", e.object()}, {"field", e.field()}, {"problem", e.problem()}}.dump();
      }),
      [&](size_t, const std::string& text, int status) {
        if (text.empty()) throw std::runtime_error(lab->file + ": " + deathOf(status));
        json j = json::parse(text);
        if (j.contains("problem")) fault.emplace(j["file"], j["object"], j["field"], j["problem"]);
      });
  if (fault) {
    tearDown();  // no destructor runs for a constructor that throws
    throw *fault;
  }
}

LevelLab::~LevelLab() { tearDown(); }

void LevelLab::tearDown() {
  session_.reset();
  DeviceInfo::overrideMemory(std::nullopt);
  delete lab;
  lab = nullptr;
  std::error_code ec;
  if (!dataDir_.empty()) std::filesystem::remove_all(dataDir_, ec);
  dataDir_.clear();
}

AutoplayPlan LevelLab::planFor(const AttemptSpec& attempt) const {
  AutoplayPlan plan;
  plan.level = info_.level;
  for (const Drop& d : attempt.drops) plan.drops.push_back({d.x, d.wait});
  plan.seed = (long long)(attempt.seed & 0x7fffffffffffffffull);
  plan.limitSeconds = attempt.limitSeconds;
  plan.endWhenSettled = true;
  plan.logTouches = true;
  return plan;
}

void LevelLab::beginAttempt(const AttemptSpec& attempt) {
  lastLevelLoadError().clear();
  // The wine is poured as the level is built, from the memory the game believes it has then.
  DeviceInfo::overrideMemory(attempt.memoryMB > 0 ? attempt.memoryMB : memoryMB_);
}

AttemptOutcome LevelLab::endAttempt(const AutoplayResult& result) {
  AttemptOutcome o = outcomeOf(result);
  o.digest = levelStateDigest();
  DeviceInfo::overrideMemory(memoryMB_);
  std::erase_if(o.touched, [](const std::string& name) { return !lab->objectNames.count(name); });
  if (!lastLevelLoadError().empty()) o.error = lastLevelLoadError();
  ++attemptsRun_;
  return o;
}

AttemptOutcome LevelLab::runHere(const AttemptSpec& attempt) {
  beginAttempt(attempt);
  return endAttempt(LevelAutoplay::play(planFor(attempt)));
}

std::string LevelLab::runBranches(const std::vector<AttemptSpec>& attempts, const std::vector<size_t>& members,
                                  JobSlots& slots) {
  const AttemptSpec& first = attempts[members.front()];
  beginAttempt(first);
  LevelAutoplay::Run play(planFor(first));
  for (size_t d = 0; d + 1 < first.drops.size(); ++d) play.drop({first.drops[d].x, first.drops[d].wait});
  // The last ball is made ready once; the members are forked at their releases, shortest wait
  // first, the hold going on between them (the wait is the same whatever x the ball goes to).
  std::vector<size_t> order(members.size());
  for (size_t m = 0; m < order.size(); ++m) order[m] = m;
  auto lastOf = [&](size_t m) -> const Drop& { return attempts[members[m]].drops.back(); };
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return lastOf(a).wait < lastOf(b).wait; });
  play.ready();
  json out = json::array();
  for (size_t m = 0; m < members.size(); ++m) out.push_back(json());
  forkEach(
      members.size(), 0, reporting([&](size_t k) {
        play.letGo(lastOf(order[k]).x);
        return toJson(endAttempt(play.finish())).dump();
      }),
      [&](size_t k, const std::string& text, int status) {
        json& slot = out[order[k]];
        if (!text.empty()) {
          slot = json::parse(text, nullptr, /*allow_exceptions=*/false);
          if (!slot.is_discarded()) return;
        }
        AttemptOutcome died;
        died.error = text.empty() ? deathOf(status) : "unreadable attempt result";
        slot = toJson(died);
      },
      &slots,
      [&](size_t k) {
        play.hold(lastOf(order[k]).wait);
        MainThread::finishBackgroundWork();
      });
  return out.dump();
}

std::vector<AttemptOutcome> LevelLab::run(const std::vector<AttemptSpec>& attempts, int jobs) {
  if (jobs <= 0) jobs = cores();
  const std::vector<std::vector<size_t>> units = branchGroups(attempts, memoryMB_);
  // Groups and their forks share the places: a group's process goes on with one of its own, and
  // a place freed anywhere goes to the next attempt waiting, in this group or another.
  JobSlots slots(jobs);
  std::vector<AttemptOutcome> out(attempts.size());
  size_t done = 0;
  auto fill = [&](size_t i, const json& j) {
    try {
      out[i] = fromJson(j);
    } catch (const std::exception& e) {
      out[i] = AttemptOutcome{};
      out[i].error = std::string("unreadable attempt result: ") + e.what();
    }
  };
  forkEach(
      units.size(), 0, reporting([&](size_t u) {
        const std::vector<size_t>& members = units[u];
        if (members.size() == 1) return toJson(runHere(attempts[members.front()])).dump();
        return runBranches(attempts, members, slots);
      }),
      [&](size_t u, const std::string& text, int status) {
        const std::vector<size_t>& members = units[u];
        json j = text.empty() ? json() : json::parse(text, nullptr, /*allow_exceptions=*/false);
        for (size_t m = 0; m < members.size(); ++m) {
          const size_t i = members[m];
          if (text.empty()) {
            out[i] = AttemptOutcome{};
            out[i].error = deathOf(status);
          } else if (members.size() == 1 || j.is_object()) {
            fill(i, j);  // an attempt alone, or a group whose shared drops could not be played
          } else if (j.is_array() && j.size() == members.size()) {
            fill(i, j[m]);
          } else {
            out[i] = AttemptOutcome{};
            out[i].error = "unreadable attempt results";
          }
          ++done;
          if (onProgress) onProgress(done, attempts.size());
        }
      },
      &slots, [](size_t) { MainThread::finishBackgroundWork(); });
  attemptsRun_ += long(attempts.size());
  return out;
}

}  // namespace glassfall
