// The fortune wheel: over a dimmed screen, a ribbon title, the wheel with its seven prizes, a rim
// of lights, the pointer and the hub; SPIN below it, then SPIN AGAIN (for a video) and NO, THANKS;
// the skip tokens and the coin counter along the top; the prize pop-up over the wheel. The bonus
// spin adds a star behind the title and its own golden pointer.
#include <cmath>

#include "canvas/EscapeKeyControl.h"
#include "canvas/GameCanvasControl.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Translations.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "rewards/FortuneWheelPanelControl.h"
#include "scenes/PanelBuilders.h"
#include "scenes/panels/CoinCounterLayout.h"
#include "scenes/panels/PanelLayout.h"
#include "scenes/panels/PrizeLayout.h"

namespace glassfall {

namespace {

using gf::Color;
using gf::GameObject;
using gf::Vec2;
using namespace PanelLayout;

constexpr float kWheel = 840;  // canvas units across
constexpr float kWheelY = -10;

// Segment i's prize, on the disc: it turns with the wheel, reading outwards.
void prizeLabel(GameObject* wheel, int i) {
  const float angle = FortuneWheelPanelControl::stopAngle(i);  // clockwise from the top, in the art
  const float rad = angle * 3.14159265f / 180.0f, r = kWheel * 0.33f;
  GameObject* slot = element("Prize" + std::to_string(i), &wheel->transform(),
                             {.pos = {std::sin(rad) * r, std::cos(rad) * r}, .size = {200, 200}});
  slot->transform().setLocalRotation(-angle);
  const int coins = FortuneWheelPanelControl::kCoinPrize[size_t(i)];
  const int skips = FortuneWheelPanelControl::kSkipPrize[size_t(i)];
  picture(element("Icon", &slot->transform(), {.pos = {0, -42}, .size = {84, 84}}),
          coins ? "UI/coin" : "UI/skip_token");
  GameObject* amount = element("Amount", &slot->transform(), {.pos = {0, 40}, .size = {200, 80}});
  const gf::Translations& words = gf::Translations::current();
  label(amount, "", coins ? 62 : 46, Color::white())->text = coins ? words.number(coins)
                                                                   : words.count("{0} SKIP", "{0} SKIPS", skips);
  shadow(amount, {0, -4}, Color{0.25f, 0.1f, 0.05f, 0.55f});
}

}  // namespace

void buildFortuneWheelPanel(PanelContext& c) {
  GameObject* root = fill("FortuneWheelPanel", c.canvas);
  root->setActive(false);
  gf::Transform* r = &root->transform();
  dim(r, 0.7f);

  titlePill("WheelTitle", r, {0, 660}, {720, 160}, "LUCKY WHEEL", 78, kPink, {0.94f, 0.6f, 0.7f, 1});
  // The bonus look: a star at each end of the title and a ribbon under it.
  GameObject* star = fill("BonusStar", r);
  for (float side : {-1.0f, 1.0f}) {
    GameObject* s = element("Star", &star->transform(), {.pos = {side * 390, 690}, .size = {190, 190}});
    picture(s, "UI/star");
    s->transform().setLocalRotation(-side * 14);
  }
  GameObject* bonus = element("BonusRibbon", &star->transform(), {.pos = {0, 530}, .size = {480, 84}});
  box(bonus, kYellow.top, 42, Color{0.95f, 0.75f, 0.5f, 1})->raycastTarget = false;
  shadow(bonus, {0, -8}, kYellow.rim);
  label(fill("Text", &bonus->transform()), "FREE BONUS SPIN", 46, Color::fromHex("#8a4e00"));
  star->setActive(false);

  GameObject* glow = element("Glow", r, {.pos = {0, kWheelY}, .size = {kWheel + 140, kWheel + 140}});
  box(glow, Color::fromHex("#fff3b0").withAlpha(0.25f), (kWheel + 140) / 2, Color{1, 1, 1, 0.4f})->raycastTarget =
      false;
  GameObject* wheel = element("FortuneWheel", r, {.pos = {0, kWheelY}, .size = {kWheel, kWheel}});
  picture(wheel, "UI/wheel_disc");
  for (int i = 0; i < 7; ++i) prizeLabel(wheel, i);

  GameObject* dots = element("CirclePanel", r, {.pos = {0, kWheelY}, .size = {kWheel, kWheel}});
  const int kDots = 14;
  for (int d = 0; d < kDots; ++d) {
    float a = (d + 0.5f) * 6.2831853f / kDots, rr = kWheel * 0.468f;
    GameObject* dot =
        element("Dot", &dots->transform(), {.pos = {std::sin(a) * rr, std::cos(a) * rr}, .size = {34, 34}});
    picture(dot, "UI/wheel_dot")->color = Color::fromHex("#fff4c2");
  }
  picture(element("Hub", r, {.pos = {0, kWheelY}, .size = {150, 150}}), "UI/wheel_hub");
  GameObject* tick = element("Tick", r, {.pos = {0, kWheelY + kWheel / 2 - 10}, .size = {110, 140}});
  auto* tickImage = picture(tick, "UI/wheel_pointer");

  GameObject* spin = button("SpinButton", r, {0, -610}, {520, 170}, kGreen);
  caption(spin, "SPIN", 90);
  GameObject* again = button("SpinAgainButton", r, {0, -610}, {620, 170}, kPurple);
  icon(again, "UI/icon_video", {-220, 0}, 92);
  gf::Text* againText = caption(again, "SPIN AGAIN", 66, {45, 0}, 418);
  GameObject* noThanks = button("NoThanksButton", r, {0, -790}, {400, 110}, kGrey);
  caption(noThanks, "NO, THANKS", 48);
  for (GameObject* b : {spin, again, noThanks}) b->transform().setLocalScale({0, 0, 1});

  gf::Text* skipLabel = PrizeLayout::skipCounter(r);
  GameObject* coins = CoinCounterLayout::build(r, "WheelCoinButton", {1, 1}, {-44, -56}).button;

  const PrizeLayout::PrizePopUp gift = PrizeLayout::prizePopUp("GiftPanel", r, {0, kWheelY});

  auto* control = root->addComponent<FortuneWheelPanelControl>();
  control->FortuneWheel = wheel;
  control->coinPanel = coins;
  control->Coin = PrizeLayout::flyingCoin();
  control->SpinButton = spin;
  control->SpinAgainButton = again;
  control->NoThanksButton = noThanks;
  control->GiftPanel = gift.panel;
  control->GiftText = gf::Ref<gf::Text>(gift.text);
  control->GiftCoin = gift.coin;
  control->SkipPanel = gf::Ref<gf::Text>(skipLabel);
  control->SpinAgainText = gf::Ref<gf::Text>(againText);
  control->CirclePanel = dots;
  control->BonusStar = star;
  control->Tick = gf::Ref<gf::Image>(tickImage);
  gf::Ref<FortuneWheelPanelControl> ctl(control);
  onClick(spin, [ctl] {
    if (ctl) ctl->OnSpinButtonPressed();
  });
  onClick(again, [ctl] {
    if (ctl) ctl->OnSpinAgainButtonPressed();
  });
  onClick(noThanks, [ctl] {
    if (ctl) ctl->OnNoThanksButtonPressed();
  });

  // Enter spins, Escape says no thanks once it shows; the wheel keeps every key from the screen
  // under it (a spin's Enter pressed NEXT there).
  EscapeKeyControl* keys = EscapeKeyControl::on(c.canvas->gameObject());
  keys->addMainButton(root, spin);
  keys->addStep(root, noThanks);

  // The 18-hour bonus spin opens this wheel in its bonus look.
  c.control->openBonusWheel = [ctl] {
    if (!ctl) return;
    ctl->BONUSSPIN = true;
    ctl->gameObject()->setActive(true);
  };
}

}  // namespace glassfall
