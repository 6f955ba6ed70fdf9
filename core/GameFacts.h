#pragma once
// Facts about the game that several folders need, each written once here. The engine knows none
// of them: the game hands the canvas size, the data folder's name and the log name to it at start.
namespace glassfall {

// Levels 1..kLevelCount, each the scene of the same build index after the start scene (index 0).
inline constexpr int kLevelCount = 400;
inline constexpr int kSceneCount = kLevelCount + 1;

// The portrait canvas every panel and level is laid out on, in reference pixels.
inline constexpr int kCanvasWidth = 1080, kCanvasHeight = 1920;

// The folder under the user's data home that holds saved progress and preferences.
inline constexpr const char* kDataFolderName = "glassfall";
// What starts every line the game and its engine write to stderr ("glassfall: ...").
inline constexpr const char* kLogName = "glassfall";
inline constexpr const char* kWindowTitle = "Glassfall";

}  // namespace glassfall
