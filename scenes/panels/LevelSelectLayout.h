#pragma once
// The pieces the level-selection panels share: the theme picture behind them, round icon buttons,
// the title ribbon, a scroll view under the header and the grid its content lays out.
#include <string>

#include "scenes/panels/HomeLayout.h"

namespace gf {
class GridLayoutGroup;
class ScrollRect;
}  // namespace gf

namespace glassfall {
class LevelSetPanelControl;
}

namespace glassfall::ui {

inline const gf::Color kStarOn = gf::Color::white();
inline const gf::Color kStarOff{0.42f, 0.36f, 0.55f, 0.45f};
inline const gf::Color kLockWash{0.22f, 0.14f, 0.36f, 0.6f};

// The theme picture, sized to cover 16:9 and taller screens, under a soft wash; the holder hands
// it to the theme manager.
gf::GameObject* backdrop(gf::Transform* panel, LevelSetPanelControl* holder);
gf::GameObject* roundIconButton(const std::string& name, gf::Transform* parent, gf::Vec2 pos, const Palette& p,
                                const std::string& icon, float iconTurn = 0, gf::Vec2 anchor = {0, 1});
// The title ribbon across the top, `shift` right of the middle (clear of a button at the left).
gf::GameObject* titleRibbon(gf::Transform* panel, const std::string& text, gf::Text** out = nullptr, float shift = 40,
                            float width = 640);
// A scroll view filling the panel below its header (`top` units) and 40 units above its bottom;
// returns the content holder.
gf::GameObject* scrollArea(gf::Transform* panel, float top, gf::ScrollRect** out);
gf::GridLayoutGroup* grid(gf::GameObject* content, gf::Vec2 cell, gf::Vec2 spacing, float padTop, int columns = 2,
                          float padBottom = 60);

}  // namespace glassfall::ui
