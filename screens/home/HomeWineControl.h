#pragma once
// The decorative glass of the home screen, in the player's chosen glass colour, with its wine and
// an ornament of the glass. Re-applied every frame so a colour chosen in the store
// shows at once.
#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace glassfall {

class HomeWineControl : public gf::Behaviour {
 public:
  std::string SpecialGlassSprite = "Glass/wine_glass";
  gf::Ref<gf::GameObject> Wine, Ornament;  // set by the layout

  void start() override { apply(); }
  void update() override { apply(); }

 private:
  void apply();
};

}  // namespace glassfall
