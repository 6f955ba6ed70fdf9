#pragma once
// The ready-made pieces level files build from: ball, wine glass, face glass, ground, platform,
// crate, and the templates a level's controller and glasses clone (walls, wine, shards).
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/scene/Prefab.h"

namespace glassfall {

class LevelControl;

// Physics layers of the level pieces.
namespace Layers {
constexpr int Default = 0;
constexpr int Liquid = 8;    // wine particles: drawn by the liquid surface, never by the main camera
constexpr int GlassRim = 9;  // the rim sensor: the wine does not touch it
constexpr int Ball = 10;     // balls do not splash on the wine
constexpr int Rope = 11;     // rope links: they pass through each other and the wine
}  // namespace Layers

// Sorting orders of the level pieces, back to front.
namespace Orders {
constexpr int Rope = 4, Platform = 5, Star = 6, Glass = 10, Wine = 11, Rim = 12, Shard = 15, Ball = 20;
}  // namespace Orders

class LevelPrefabs {
 public:
  // Adds every piece to the level loader (once) and sets the layer collision matrix.
  static void install();
  // Gives a level's controller the wall, face glass and face canvas templates.
  static void furnish(LevelControl& control);

  static gf::Prefab ball();
  static gf::Prefab wineGlass(bool face);
  static gf::Prefab wall();
  static gf::Prefab liquidGenerator();
  static gf::Prefab liquidCircle();
  static gf::Prefab glassBreak(bool secondCombination);
  static gf::Prefab faceCanvas();
  static gf::Prefab face();
  // The ball's own surface, which a ball gets back after riding a ball-moved platform.
  static const gf::PhysicsMaterial2DPtr& ballMaterial();
  static const gf::PhysicsMaterial2DPtr& woodMaterial();
};

// The moving and interactive pieces (stars, pads, moving platforms, portals, knives, ropes ...),
// added to the level loader by LevelPrefabs::install.
void installPiecePrefabs();
gf::Prefab ropeLinkPrefab();

}  // namespace glassfall
