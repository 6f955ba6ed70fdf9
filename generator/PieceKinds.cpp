#include "generator/PieceKinds.h"

#include "generator/PieceMakers.h"

namespace glassfall::gen {

const std::vector<PieceKind>& PieceKinds::all() {
  using namespace makers;
  static const std::vector<PieceKind> rows = {
      // name         maker        touch      piece  reuses
      {"Ramp", ramp, "Ramp", true},
      {"Ledge", ledge, "Ledge", true},
      {"Crate", crate, "Crate", true},
      {"Pad", pad, "Pad", true},
      {"Slider", slider, "Slider", true},
      {"Mover", mover, "Mover", true},
      {"Spinner", spinner, "Spinner", true},
      {"Star", star, "Star", true},
      {"StarCrate", starCrate, "Crate", false},
      {"Portal", portal, "Portal", true},
      {"Pendulum", pendulum, "Pendulum", true},
      {"Rope", rope, "Knife", true},
      {"Knife", nullptr, "Knife", true},
      {"Rotator", rotator, "Rotator", true},
      {"Driven", driven, "Driven", true},
      {"Tower", tower, "Crate", false},
      {"Domino", domino, "Ramp", false},
      {"PadTower", padTower, "Pad", false},
      {"SliderPush", sliderPush, "Slider", false},
      {"SliderAgain", sliderAgain, "Slider", false, true},
      // What it touches is what the ball before it used.
      {"Again", again, "", false, true},
  };
  return rows;
}

const PieceKind* PieceKinds::find(const std::string& name) {
  for (const PieceKind& k : all())
    if (k.name == name) return &k;
  return nullptr;
}

std::string touchKindOf(const std::string& feature) {
  const PieceKind* k = PieceKinds::find(feature);
  return k ? k->touch : feature;
}

bool isPieceKind(const std::string& kind) {
  const PieceKind* k = PieceKinds::find(kind);
  return k && k->levelPiece;
}

}  // namespace glassfall::gen
