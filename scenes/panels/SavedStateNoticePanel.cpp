// The banner along the bottom of the screen that says progress is not being saved.
#include "canvas/SavedStateNotice.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/PanelBuilders.h"
#include "scenes/panels/PanelLayout.h"

namespace glassfall {

namespace {

using namespace PanelLayout;
}  // namespace

void buildSavedStateNotice(PanelContext& c) {
  auto* notice = c.canvas->gameObject()->addComponent<SavedStateNotice>();
  // Along the bottom edge, clear of the coin counter and the buttons at the top.
  gf::GameObject* banner =
      element("SavedStateBanner", c.canvas, {.anchor = {0.5f, 0}, .pos = {0, 24}, .size = {700, 72}});
  box(banner, gf::Color::fromHex("#b3261e").withAlpha(0.92f), 36);
  banner->getComponent<gf::Image>()->raycastTarget = false;
  gf::Text* text = label(fill("Label", &banner->transform()), "Progress is not being saved", 38, gf::Color::white());
  notice->banner = banner;
  notice->bannerText = text;
  banner->setActive(false);
}

}  // namespace glassfall
