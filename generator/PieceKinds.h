#pragma once
// Every kind of piece the generator knows, in one table: the name a chapter's plan and a level's
// object names use, the maker that places one, what a ball touches to use it, and whether it is a
// piece that makes a level what it is (archive cells and the set's checks count those; glasses,
// shelves, walls and the ground are in every level).
//
//   const PieceKind* k = PieceKinds::find("Rope");  // k->touch == "Knife"
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "generator/LevelDraft.h"

namespace glassfall::gen {

using Rng = std::mt19937_64;
// Places one piece of a kind somewhere a dropped ball can reach it, and says where to drop.
// False when it found no room.
using FeatureMaker = std::function<bool(LevelDraft& draft, Rng& rng, float& dropX)>;

struct PieceKind {
  std::string name;
  FeatureMaker maker;          // empty for a part that only comes with another (a rope's knife)
  std::string touch;           // the kind of object a ball touches when it uses the piece (empty:
                               // what the ball before it touched)
  bool levelPiece = false;     // an object kind that makes a level what it is
  bool reusesEarlier = false;  // a later ball's use of what an earlier ball changed: adds nothing new
};

class PieceKinds {
 public:
  static const std::vector<PieceKind>& all();
  // The row named `name`, or null.
  static const PieceKind* find(const std::string& name);
};

// What a ball touches to use a piece: the knife, for a rope; the crate, for a tower; the piece
// itself for a kind the table does not know.
std::string touchKindOf(const std::string& feature);
// The kinds that make a level what it is (not glasses, their shelves, walls or the ground).
bool isPieceKind(const std::string& kind);

}  // namespace glassfall::gen
