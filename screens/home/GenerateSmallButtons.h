#pragma once
// Fills and heads the panel of one level set: ten small level buttons (made once, renumbered for
// every set), the range, the levels passed out of 10 and the stars out of 30, scrolled so that the
// current level is in view.
#include <optional>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

namespace gf {
class Image;
class ScrollRect;
class Text;
}  // namespace gf

namespace glassfall {

class GenerateSmallButtons : public gf::Behaviour {
 public:
  gf::Prefab LevelButton;  // one small level button (carries ButtonControl)
  bool buttonCreated = false;
  gf::Ref<gf::ScrollRect> levelContent;
  int lowerLevel = 1, HigherLevel = 10;
  gf::Ref<gf::Text> levelRangeText, levelPassedText, StarCollectedText;
  gf::Ref<gf::Image> FillImage;
  std::vector<std::optional<gf::Sprite>> LevelSSSmall = std::vector<std::optional<gf::Sprite>>(10);

  void start() override { GenerateButtons(); }
  void update() override { writeRange(); }

  void GenerateButtons();
  // Vertical scroll position (1 top, 0 bottom) that shows the button at `offset` in the set.
  static float scrollPositionFor(int offset);
  // The offset the panel scrolls to: the current level's if it is in the range, else the last
  // unlocked level's in the range, else 0.
  int scrollOffset() const;

 private:
  void writeRange();
};

}  // namespace glassfall
