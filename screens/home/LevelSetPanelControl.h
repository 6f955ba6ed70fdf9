#pragma once
// Holder of the set pictures of the level selection, one per set of ten levels, and of the
// panels' backgrounds, which show the theme's background picture. A set's picture is read the
// first time its card is in view, so 40 sheets are not all decoded before anyone looks.
#include <optional>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"

namespace gf {
class RectTransform;
class ScrollRect;
}  // namespace gf

namespace glassfall {

class LevelSetPanelControl : public gf::Behaviour {
 public:
  static inline gf::Ref<LevelSetPanelControl> Instance;

  // One entry per set card; empty until the set's picture was asked for (see picture()).
  std::vector<std::optional<gf::Sprite>> LevelSS = std::vector<std::optional<gf::Sprite>>(30);
  std::vector<gf::Ref<gf::GameObject>> BackgroundImages;  // handed to the theme manager's screen images
  // The grid with its background, and the panels that cover it whole (one set's levels, the flat
  // list): the grid is not drawn while one is up (a software renderer pays for every covered pixel).
  gf::Ref<gf::GameObject> Content, LevelPanel, AllLevelsPanel;
  gf::Ref<gf::ScrollRect> Grid;  // the cards' scroll view; null: the whole screen is the view

  void awake() override { Instance = this; }
  void update() override;

  // The picture of set `set`, read on first use; null when the set has none (not built yet).
  const gf::Sprite* picture(int set);
  // Whether a card is (at least partly) inside the grid's scroll view, as laid out now.
  bool inView(const gf::RectTransform& card);

  // How many set cards the grid holds: every set with a level file, then coming-soon cards to
  // round out the grid (at least eight cards), never more than the game has sets.
  static int cardCount(int shippedSets, int totalSets);

 private:
  std::vector<bool> tried_;  // a picture that was missing is not looked for every frame
  long long laidOutFrame_ = -1;
};

}  // namespace glassfall
