// The full-screen house advert the local network shows, over everything: a theme's picture with a
// ball set rolling across it, the theme's and set's names, a call to the store, the countdown ring
// at the top right and the close cross at the top left.
#include "canvas/EscapeKeyControl.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/PanelBuilders.h"
#include "scenes/panels/PanelLayout.h"
#include "services/HouseAdvertControl.h"

namespace glassfall {

namespace {

using gf::Color;
using gf::GameObject;
using namespace PanelLayout;
}  // namespace

void buildAdvertPanel(PanelContext& c) {
  GameObject* root = fill("AdvertPanel", c.canvas);
  root->setActive(false);
  auto* control = root->addComponent<HouseAdvertControl>();
  gf::Transform* r = &root->transform();
  GameObject* back = fill("AdvertBackdrop", r);
  box(back, Color::fromHex("#1c0f33"), 0);  // takes every touch the advert does not

  GameObject* picture = element("AdvertTheme", r, {.pos = {0, 60}, .size = {1080, 2080}});
  gf::Image* bg = PanelLayout::picture(picture, "Themes/bg_0");
  bg->preserveAspect = false;
  bg->raycastTarget = true;  // tapping the advert counts as a click
  picture->addComponent<gf::Button>();

  GameObject* tag =
      element("AdTag", r, {.anchor = {0.5f, 1}, .pos = {0, -150}, .size = {150, 64}, .pivot = {0.5f, 0.5f}});
  box(tag, Color{1, 0.85f, 0.2f, 1}, 12)->raycastTarget = false;
  label(fill("Text", &tag->transform()), "AD", 40, kInk);

  GameObject* headline =
      element("AdvertHeadline", r, {.anchor = {0.5f, 1}, .pos = {0, -430}, .size = {960, 240}, .pivot = {0.5f, 0.5f}});
  box(headline, Color{0.11f, 0.06f, 0.2f, 0.55f}, 60)->raycastTarget = false;
  gf::Text* title = label(fill("Text", &headline->transform()), "NEW LOOKS\nIN THE STORE", 84, Color::white());
  title->lineSpacing = 1.05f;
  shadow(title->gameObject(), {4, 4}, Color::fromHex("#e0456a"), true);

  GameObject* row = element("AdvertBalls", r, {.pos = {0, 60}, .size = {1000, 240}});
  for (int i = 0; i < 5; ++i) {
    const float lift = (i == 2) ? 50.0f : (i == 1 || i == 3) ? 25.0f : 0.0f;
    GameObject* ball = element("Ball", &row->transform(), {.pos = {(i - 2) * 190.0f, lift}, .size = {170, 170}});
    control->Balls.push_back(PanelLayout::picture(ball, "Balls/00"));
    ball->transform().setLocalRotation((i - 2) * 12.0f);
  }

  GameObject* names = element("AdvertNames", r, {.pos = {0, -230}, .size = {900, 210}});
  box(names, kCream, 50)->raycastTarget = false;
  shadow(names, {0, -12}, kShade);
  gf::Text* namesText = label(fill("Text", &names->transform()), "", 60, kInk);
  namesText->lineSpacing = 1.1f;

  GameObject* open = button("AdvertOpenButton", r, {0, -520}, {620, 170}, kOrange);
  caption(open, "SEE THE STORE", 64);

  // Below SEE THE STORE, clear of it and its rim.
  GameObject* banner =
      element("RewardBanner", r, {.anchor = {0.5f, 0}, .pos = {0, 170}, .size = {800, 150}, .pivot = {0.5f, 0.5f}});
  box(banner, kGreen.top, 75, Color{0.6f, 0.8f, 0.6f, 1})->raycastTarget = false;
  shadow(banner, {0, -10}, kGreen.rim);
  caption(banner, "REWARD EARNED!", 66);
  banner->setActive(false);

  GameObject* ring =
      element("CountdownRing", r, {.anchor = {1, 1}, .pos = {-130, -150}, .size = {150, 150}, .pivot = {0.5f, 0.5f}});
  box(ring, Color{0, 0, 0, 0.45f}, 75)->raycastTarget = false;
  GameObject* fillRing = fill("Fill", &ring->transform());
  gf::Image* ringFill = box(fillRing, Color::fromHex("#ffd54a"), 75);
  ringFill->raycastTarget = false;
  ringFill->type = gf::Image::Type::Filled;
  ringFill->fillMethod = gf::Image::FillMethod::Radial360;
  ringFill->fillOrigin = 2;
  GameObject* inner = element("Inner", &ring->transform(), {.size = {118, 118}});
  box(inner, Color::fromHex("#2a1a48"), 59)->raycastTarget = false;
  gf::Text* count = label(fill("Text", &inner->transform()), "5", 64, Color::white());

  GameObject* close = element("AdvertCloseButton", r,
                              {.anchor = {0, 1}, .pos = {130, -150}, .size = {130, 130}, .pivot = {0.5f, 0.5f}});
  gf::Image* closeImage = box(close, Color{0, 0, 0, 0.45f}, 65);
  close->addComponent<gf::Button>();
  icon(close, "UI/icon_close", {0, 0}, 70);

  control->Background = bg;
  control->CountdownText = count;
  control->CountdownRing = ringFill;
  control->ThemeNameText = namesText;
  control->CloseButton = close;
  control->CloseButtonImage = closeImage;
  control->RewardBanner = banner;
  control->OpenButton = open;

  // Escape closes the advert as its cross does (early: no reward); the advert takes the keys.
  EscapeKeyControl::on(c.canvas->gameObject())->addStep(root, close);
  control->installAsPresenter();
  gf::Ref<HouseAdvertControl> a(control);
  onClick(close, [a] {
    if (a) a->OnCloseButtonPressed();
  });
  onClick(open, [a] {
    if (a) a->OnAdvertPressed();
  });
  onClick(picture, [a] {
    if (a) a->OnAdvertPressed();
  });
}

}  // namespace glassfall
