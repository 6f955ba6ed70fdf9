#pragma once
// A level under construction: its pieces (each with the box it takes up, for placing others
// clear of it), the level controller's values and the drops it is built to be won with.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace glassfall::gen {

struct Box {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool overlaps(const Box& o, float margin = 0) const {
    return x0 - margin < o.x1 && o.x0 - margin < x1 && y0 - margin < o.y1 && o.y0 - margin < y1;
  }
  bool contains(float x, float y, float margin = 0) const {
    return x > x0 - margin && x < x1 + margin && y > y0 - margin && y < y1 + margin;
  }
};

// One placed piece. `kind` names what it is ("Ramp", "Glass", "Pad" ...); its object names start
// with the kind, so what a ball touched can be told by name.
struct DraftPiece {
  std::string kind;
  std::vector<nlohmann::json> objects;  // the file's objects (a piece may need several)
  Box bounds;
  std::vector<Box> parts;  // finer cover of a turned piece (its bounds alone would be too coarse)
  bool support = false;    // holds a glass up: moved or removed with it
  std::string holds;       // a post, bracket or wire: the name of the plank it holds up
  bool optional = false;   // a decoy or a roof: the level is whole without it
  bool chainLink = false;  // a ball sets it going on the way to a glass: held still, the drops lose
  bool overlaps(const Box& b, float margin) const;
};

// A release: world x, and seconds to wait after the ball is ready (0: at once).
struct DraftDrop {
  float x = 0;
  float wait = 0;
};

struct LevelDraft {
  int numberOfBall = 1, ballRequired = 1;
  float ballSize = 1;
  bool faceGlasses = false;
  float ballMass = 0;  // above 0: every ball weighs this much
  bool ballsSkipStars = false;
  std::vector<DraftPiece> pieces;
  std::vector<DraftDrop> drops;

  // "Ramp3": the kind with the next free number.
  std::string nextName(const std::string& kind) const;
  int count(const std::string& kind) const;
  bool hasKind(const std::string& kind) const { return count(kind) > 0; }
  // True when `box` keeps `margin` clear of every piece.
  bool isClear(const Box& box, float margin) const;
  // The same level without any piece of `kind` (and the glasses' supports stay).
  LevelDraft without(const std::string& kind) const;

  // The same level with every chain link held still (a static body where it was): what the
  // drops do when nothing they set going moves.
  LevelDraft pinned() const;
  bool hasChain() const;

  // The whole level file; `extra` fields (rating, solution) are merged at the top.
  nlohmann::json toJson(int level, const std::string& title) const;
};

// "Ramp12" -> "Ramp"; "Portal3Out" -> "Portal".
std::string kindOfName(const std::string& objectName);
// A drop as level files write it: 1.25, or "1.25@2" with a wait.
nlohmann::json dropToJson(const DraftDrop& d);
// And back: a number, or "x@wait". Throws std::invalid_argument on anything else.
DraftDrop dropFromJson(const nlohmann::json& j);

}  // namespace glassfall::gen
