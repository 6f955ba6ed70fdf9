#pragma once
// The catalogue of cosmetic items and the player's choices applied: six background themes with
// their floors, thirteen ball sets of five balls, twelve glass colours with their wine colours.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

namespace glassfall {

// The wine's look, shared by every glass and the liquid compositing: the fill and the outline.
struct WineMaterial {
  gf::Color color{0.55f, 0.05f, 0.15f, 1};
  gf::Color strokeColor{0.55f, 0.05f, 0.15f, 1};  // "_StrokeColor"
};

class ThemeManager : public gf::Behaviour {
 public:
  static inline gf::Ref<ThemeManager> Instance;
  // Whether the game canvas (a folder above, which sets this) shows the start scene; without a
  // canvas the active scene says.
  static inline std::function<bool()> canvasShowsStartScene;

  gf::Prefab backGround, floor;
  bool backGroundSpawned = false, floorSpawned = false;
  std::vector<std::string> BackGroundSprite;  // one per theme
  std::vector<std::string> FloorSprite;
  std::array<std::string, 5> BallSprite;
  std::vector<gf::Color> wineGlassColor;
  std::vector<gf::Color> wineColor;
  int numberOfBallSet = 13;
  std::vector<int> BallPrice;
  int numberOfWineColor = 12;
  std::vector<int> WineColorPrice;
  int NumberOfTheme = 6;
  std::vector<int> ThemePrice;
  gf::Ref<gf::GameObject> NewBackGround, NewFloor;
  std::shared_ptr<WineMaterial> wineMaterial = std::make_shared<WineMaterial>();
  std::vector<gf::Ref<gf::GameObject>> UIBGImages;
  bool BallCanBeBought = false, WineCanBeBought = false, ThemeCanBeBought = false;

  ThemeManager();
  void awake() override;
  void onEnable() override;
  void start() override;
  void update() override;

  void Update_BG_and_Floor();
  void LoadBallSprites();
  void reshuffleBallSprite();
  void CheckForUnlockItems();

  // Table lookups that tolerate an index outside the tables (a store edited by hand).
  gf::Color glassColour(int index) const;
  gf::Color wineColour(int index) const;
  void setWineColour(int index);
  static std::string ballSpriteName(int set, int ball) { return "Balls/" + std::to_string(set) + std::to_string(ball); }

 private:
  bool duplicate_ = false;
};

}  // namespace glassfall
