#pragma once
// The start scene (build index 0): every persistent object of the game. The managers, the main
// camera with the wine compositing, and the game canvas whose panels the screens fill in.
namespace glassfall {

class StartScene {
 public:
  static void build();
};

}  // namespace glassfall
