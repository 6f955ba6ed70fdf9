#pragma once
// One glass colour in the store: a glass with its wine in the colour pair, and its price or
// state. Putting a colour in use recolours every glass and the wine at once. The special colour
// stands in its own glass with a straw and bobs gently.
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace gf {
class Image;
class Text;
}  // namespace gf

namespace glassfall {

class WineColorButtonControl : public gf::Behaviour {
 public:
  int wineColorNumber = 0;
  gf::Ref<gf::Image> WineGlass, Wine;
  gf::Ref<gf::GameObject> CoinImage, SelectIndicator;
  gf::Ref<gf::Text> usingText, pricetext;
  gf::Ref<gf::GameObject> StorePanel, shopPanel;
  bool SpecialGlass = false;
  gf::Ref<gf::GameObject> SpecialImage, straw, shadow;
  gf::Color SpecialBGColor = gf::Color::fromHex("#ffe7a3");
  std::string SpecialGlassSprite = "Glass/wine_glass_special", RegularSprite = "Glass/wine_glass";
  gf::Ref<gf::GameObject> WineGlassPanel;
  float BobHeight = 12;  // canvas units the special glass rises and falls

  void onEnable() override;
  void onDisable() override;
  void UpdateWineButton();
  void OnWineColorSelectButtonPressed();

  static constexpr const char* kBobId = "WineGlassPanelAnimation";

 private:
  gf::Vec3 wineGlassPanelPosition{};
};

}  // namespace glassfall
