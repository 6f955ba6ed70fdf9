#pragma once
// The game's desktop window: the portrait screen kept whole in any window, the window's place,
// size and fullscreen remembered between runs, its icon, and the theme's background around the
// screen where the window is wider or taller than the game.
#include <string>
#include <string_view>

#include "engine/core/ScreenFit.h"
#include "engine/render/RenderSystem.h"

namespace glassfall {

// Portrait from 9:16 to 9:21.6: wider windows get side bands, taller ones bands above and below.
inline constexpr gf::ScreenFit kPortraitFit{16.0f / 9.0f, 2.4f};
// The smallest window, in points: the panels' smallest text stays readable.
inline constexpr int kMinWindowWidth = 360, kMinWindowHeight = 540;

// "x y width height fullscreen"; anything unreadable gives `fallback`.
gf::WindowPlacement parseWindowPlacement(std::string_view text, const gf::WindowPlacement& fallback);
std::string formatWindowPlacement(const gf::WindowPlacement& placement);

// The window to open: the stored placement, or a centred window of the asked size (the size the
// command line asked for wins over the stored one).
void configureDesktopWindow(gf::RenderSettings& settings, int width, int height, bool sizeAsked);
// After the window opened: its icon and the surround.
void decorateDesktopWindow();
// Stores where the window is now (no-op without a window).
void rememberDesktopWindow();

}  // namespace glassfall
