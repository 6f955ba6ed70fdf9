// The curtain of the soft cut between scenes, over every other panel.
#include "canvas/ScreenFade.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "scenes/PanelBuilders.h"
#include "scenes/panels/PanelLayout.h"

namespace glassfall {

namespace {}  // namespace

void buildScreenFade(PanelContext& c) {
  gf::GameObject* holder = PanelLayout::fill("ScreenFade", c.canvas);
  gf::GameObject* curtain = PanelLayout::fill("Curtain", &holder->transform());
  auto* image = curtain->addComponent<gf::Image>();
  image->color = gf::Color{0.04f, 0.05f, 0.12f, 0};
  image->raycastTarget = false;
  curtain->setActive(false);
  holder->addComponent<ScreenFade>()->Curtain = gf::Ref<gf::Image>(image);
}

}  // namespace glassfall
