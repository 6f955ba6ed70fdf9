#include "app/DriveScript.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "core/PrefKeys.h"
#include "engine/input/Input.h"

namespace glassfall {

namespace {

using Kind = DriveStep::Kind;

const std::map<std::string, Kind>& verbs() {
  static const std::map<std::string, Kind> list = {
      {"press", Kind::Press},   {"tap", Kind::Tap},     {"drag", Kind::Drag}, {"key", Kind::Key},
      {"wait", Kind::Wait},     {"set", Kind::Set},     {"shot", Kind::Shot}, {"expect", Kind::Expect},
      {"absent", Kind::Absent}, {"hover", Kind::Hover},
  };
  return list;
}

std::string trim(const std::string& s) {
  size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return {};
  size_t b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

// A text argument may be quoted, to keep spaces at its ends.
std::string unquote(const std::string& s) {
  if (s.size() >= 2 && s.front() == '"' && s.back() == '"') return s.substr(1, s.size() - 2);
  return s;
}

std::vector<std::string> words(const std::string& s) {
  std::vector<std::string> out;
  std::istringstream in(s);
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

bool toFloat(const std::string& w, float& out) {
  try {
    size_t used = 0;
    out = std::stof(w, &used);
    return used == w.size() && std::isfinite(out);
  } catch (const std::exception&) {
    return false;
  }
}

bool toInt(const std::string& w, long long& out) {
  try {
    size_t used = 0;
    out = std::stoll(w, &used);
    return used == w.size();
  } catch (const std::exception&) {
    return false;
  }
}

class LineReader {
 public:
  LineReader(const std::string& file, int line, const std::string& source)
      : file_(file), line_(line), source_(source) {}

  [[noreturn]] void fail(const std::string& why) const {
    throw DriveScriptError(file_ + ":" + std::to_string(line_) + ": " + why + "\n  " + source_);
  }

  std::vector<float> numbers(const std::vector<std::string>& args, size_t minCount, size_t maxCount,
                             const char* usage) const {
    if (args.size() < minCount || args.size() > maxCount) fail(std::string("wants ") + usage);
    std::vector<float> out;
    for (const std::string& a : args) {
      float v = 0;
      if (!toFloat(a, v)) fail("\"" + a + "\" is not a number; wants " + usage);
      out.push_back(v);
    }
    return out;
  }

  void onCanvas(float x, float y) const {
    if (x < 0 || x > DriveScript::kCanvasWidth || y < 0 || y > DriveScript::kCanvasHeight)
      fail("the point (" + trimmed(x) + ", " + trimmed(y) + ") is off the 1080 x 1920 canvas");
  }

  void seconds(float s, float most) const {
    if (s <= 0 || s > most) fail("seconds must be above 0 and at most " + trimmed(most));
  }

 private:
  static std::string trimmed(float v) {
    std::ostringstream o;
    o << v;
    return o.str();
  }
  const std::string& file_;
  int line_;
  const std::string& source_;
};

void checkSet(const LineReader& r, const std::string& key, const std::string& value) {
  const PrefKeyInfo* info = Keys::describe(key);
  if (!info) r.fail("\"" + key + "\" is not a key the game stores");
  if (info->type == PrefType::Int) {
    long long v = 0;
    if (!toInt(value, v) || v < INT32_MIN || v > INT32_MAX)
      r.fail("\"" + key + "\" holds a whole number, not \"" + value + "\"");
  }
}

DriveStep parseStep(const std::string& file, int line, const std::string& source) {
  LineReader r(file, line, source);
  std::string body = trim(source);
  size_t space = body.find_first_of(" \t");
  std::string verb = body.substr(0, space);
  std::string rest = space == std::string::npos ? std::string() : trim(body.substr(space));
  auto it = verbs().find(verb);
  if (it == verbs().end())
    r.fail("no step \"" + verb + "\" (steps: press, tap, hover, drag, key, wait, set, shot, expect, absent)");

  DriveStep step{it->second, line};
  step.source = body;
  std::vector<std::string> args = words(rest);
  switch (step.kind) {
    case Kind::Press:
    case Kind::Expect:
    case Kind::Absent:
    case Kind::Shot:
      step.text = unquote(rest);
      if (step.text.empty()) r.fail(verb + " wants " + (step.kind == Kind::Shot ? "a file name" : "a text"));
      break;
    case Kind::Key:
      if (rest.empty()) r.fail("key wants a key name such as Escape, Space or A");
      step.text = gf::Input::keyName(unquote(rest));
      if (step.text.empty())
        r.fail("no key \"" + rest + "\" (names as SDL spells them: Escape, Return, Space, Left, A)");
      break;
    case Kind::Tap:
    case Kind::Hover:
      step.numbers = r.numbers(args, 2, 2, "X Y in canvas pixels");
      r.onCanvas(step.numbers[0], step.numbers[1]);
      break;
    case Kind::Drag:
      step.numbers = r.numbers(args, 4, 5, "X1 Y1 X2 Y2 [SECONDS] in canvas pixels");
      r.onCanvas(step.numbers[0], step.numbers[1]);
      r.onCanvas(step.numbers[2], step.numbers[3]);
      if (step.numbers.size() == 4) step.numbers.push_back(0.25f);
      r.seconds(step.numbers[4], 10);
      break;
    case Kind::Wait:
      step.numbers = r.numbers(args, 1, 1, "SECONDS");
      r.seconds(step.numbers[0], 600);
      break;
    case Kind::Set: {
      if (args.empty()) r.fail("set wants KEY VALUE");
      step.text = args[0];
      step.value = unquote(trim(rest.substr(args[0].size())));
      if (args.size() < 2) r.fail("set wants KEY VALUE");
      checkSet(r, step.text, step.value);
      break;
    }
  }
  return step;
}

}  // namespace

DriveScript DriveScript::parse(std::istream& in, const std::string& fileName) {
  DriveScript script;
  script.fileName_ = fileName;
  int line = 0;
  for (std::string source; std::getline(in, source);) {
    ++line;
    std::string body = trim(source);
    if (body.empty() || body[0] == '#') continue;
    script.steps_.push_back(parseStep(fileName, line, body));
  }
  return script;
}

DriveScript DriveScript::load(const std::string& path) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec))
    throw DriveScriptError("the script " + path + " is a folder, not a file");
  std::ifstream in(path);
  if (!in) throw DriveScriptError("cannot read the script " + path);
  DriveScript script = parse(in, path);
  if (in.bad()) throw DriveScriptError("cannot read the script " + path);
  if (script.steps_.empty()) throw DriveScriptError(path + ": no steps (a script has one step a line)");
  return script;
}

bool DriveScript::takesShots() const {
  for (const DriveStep& s : steps_)
    if (s.kind == Kind::Shot) return true;
  return false;
}

}  // namespace glassfall
