#pragma once
// One theme in the store: its background and floor as a preview, and what it costs or whether it
// is in use. Pressing it buys or picks the theme, which shows at once behind every screen.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace gf {
class Image;
class Text;
}  // namespace gf

namespace glassfall {

class ThemeButtonControl : public gf::Behaviour {
 public:
  int ThemeNumber = 0;
  gf::Ref<gf::Image> BG, Floor;
  gf::Ref<gf::GameObject> CoinImage, SelectIndicator;
  gf::Ref<gf::Text> usingText, pricetext;
  gf::Ref<gf::GameObject> StorePanel, shopPanel;
  bool SpecialTheme = false;
  gf::Ref<gf::GameObject> SpecialImage;
  gf::Color SpecialBGColor = gf::Color::fromHex("#ffe7a3");

  void onEnable() override;
  void UpdateThemeButton();
  void OnThemeButtonButtonPressed();
};

}  // namespace glassfall
