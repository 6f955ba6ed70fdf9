#pragma once
// Builds a candidate level backwards from the drops meant to win it: it lays out the chapter's
// pieces, plays each intended drop, stands glasses (each on a shelf of its own) where the ball
// goes after it used the chapter's piece (behind a ramp that gathers the ball again, where the
// piece scatters drops moved a little), and proves that the drops win before it adds decoys clear
// of every path. A later ball's pieces and glasses keep off the ways of the balls before it.
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "generator/BallTracer.h"
#include "generator/LevelDraft.h"
#include "generator/PieceKinds.h"
#include "generator/PieceMakers.h"

namespace glassfall::gen {

// What the chapter asks of one candidate.
struct CandidateBrief {
  int level = 11;
  int balls = 1;                      // intended drops (balls needed)
  int glassesPerBall = 1;             // 1 or 2
  int decoys = 0;                     // pieces off every path
  std::vector<std::string> features;  // ball i must touch features[i % size] before it breaks a glass
  std::vector<std::string> extras;    // other kinds the layout may use
  // Pieces of the chapter no ball is meant to use: placed off the paths first, so a level of a
  // chapter that pairs pieces shows the pairing even when it is won with one of them.
  std::vector<std::string> shown;
  // A later ball uses what an earlier one changed: its drop alone leaves one of its glasses standing.
  bool laterNeedsEarlier = false;
  std::vector<std::string> decoyKinds;  // what decoys are made of (the extras when empty)
  bool coverGlasses = false;            // roof the glasses over, so only the intended way reaches them
  bool supported = true;                // every fixed plank held up by a wall, a post, wires or another piece
  float ballSize = 1;
  float ballMass = 0;
  bool faceGlasses = false;
};

class CandidateBuilder {
 public:
  explicit CandidateBuilder(BallTracer& tracer);
  // The makers of the table of piece kinds, by name.
  static std::map<std::string, FeatureMaker>& makers();

  // One try; false when the layout did not work out (the usual case: call it again).
  bool build(const CandidateBrief& brief, Rng& rng, LevelDraft& out);
  // Puts a roof over each glass where no path runs; keeps the draft winning with its drops.
  void coverGlasses(LevelDraft& draft, const TraceResult& trace, Rng& rng, int level);
  // Places decoys away from the paths of `trace`; keeps the draft winning with its drops.
  void addDecoys(LevelDraft& draft, const TraceResult& trace, int count, const std::vector<std::string>& kinds,
                 Rng& rng, int level);

  long traces() const { return traces_; }
  // Why tries came to nothing, and how often.
  const std::map<std::string, long>& failures() const { return failures_; }

 private:
  // Stands a glass on a shelf on `path` after time `after`, where the `neighbours` (the same drop
  // moved a little) pass as well; false when no spot fits.
  bool placeGlassOnPath(LevelDraft& draft, const BallTrace& path, const std::vector<BallTrace>& neighbours, float after,
                        Rng& rng);
  // Stands `glasses` glasses one after the other on ball `ball`'s path after `after`, each breaking
  // with the drop moved a little too; `path` follows the ball as it goes. False when the first
  // found no spot (the draft is then as it was).
  bool standGlasses(LevelDraft& d, int level, int ball, BallTrace& path, float after, int glasses, Rng& rng);
  // Lays a ramp under the path after `after`, where the ball falls: it gathers the drops a moving
  // piece scatters. `path` and `after` move on to the ball's roll down it; false when none fits.
  bool layFunnel(LevelDraft& d, int level, int ball, BallTrace& path, float& after, Rng& rng);
  // A funnel (`layFunnel`) and the glasses after it; false when three funnels found no spot.
  bool gatherAndStand(LevelDraft& d, int level, int ball, BallTrace& path, float after, int glasses, Rng& rng);
  // True when ball `ball`'s drop alone, with no ball before it, leaves one of the glasses from
  // piece `firstPiece` on standing: it needs what the earlier balls changed.
  bool needsEarlierBalls(const LevelDraft& d, int level, size_t firstPiece);
  // The whole level's check, as the set's table makes it: for some split of the drops, the later
  // ones played alone leave standing a glass they break after the earlier ones.
  bool laterBallsNeedEarlier(const LevelDraft& d, int level);
  // True when `p` stands in the way of a ball already placed, before its work is done.
  bool crossesDonePaths(const DraftPiece& p, float ballSize) const;
  // The paths of the last drop moved a little either way.
  std::vector<BallTrace> neighbourPaths(const LevelDraft& d, int ball, int level);
  static LevelDraft movedDrop(const LevelDraft& d, float shift);
  TraceResult trace(const LevelDraft& d, int level);

  BallTracer& tracer_;
  // The balls already placed in the build under way, up to their last glass.
  std::vector<BallTrace> donePaths_;
  long traces_ = 0;
  std::map<std::string, long> failures_;
};

}  // namespace glassfall::gen
