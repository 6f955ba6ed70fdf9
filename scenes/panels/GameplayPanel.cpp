// The gameplay panel's layout: the play area's touch surface at the back, a top strip with the
// pause button, the level caption and the small retry button, a row with the remaining balls and
// the skip button, the hint hand that invites the first touch, and the big retry button of the
// loss state in the middle of the screen.
#include <string>

#include "canvas/GameCanvasControl.h"
#include "core/DeviceSupportControl.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Translations.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Element.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "scenes/PanelBuilders.h"
#include "scenes/panels/PanelLayout.h"
#include "screens/hud/GamePlayPanelControl.h"
#include "screens/hud/SkipButtonControl.h"

namespace glassfall {

namespace {

using gf::Color;
using gf::GameObject;
using gf::RectTransform;
using gf::Vec2;

const Color kInk = Color::fromHex("#4a3b66");
const Color kShadow{0.12f, 0.08f, 0.3f, 0.3f};
constexpr int kBallSlots = 5;  // the most balls a level brings (one ball set holds five pictures)

// The start scene is still being made when panels are built: its objects are not awake yet, so
// the ordinary lookups (active, awake objects only) do not see them.
DeviceSupportControl* deviceSupport() {
  for (GameObject* go : gf::Engine::get().objects())
    if (go && !go->isDestroyPending())
      if (auto* device = go->getComponent<DeviceSupportControl>()) return device;
  return nullptr;
}

GameObject* stretched(const std::string& name, gf::Transform* parent) {
  GameObject* go = GameObject::createWith<RectTransform>(name, parent);
  rectOf(go)->stretchToParent();
  return go;
}

// Decoration never takes the pointer, so touches pass to the play area behind it.
gf::Image* picture(GameObject* go, const std::string& sprite, Color color = Color::white()) {
  auto* image = go->addComponent<gf::Image>();
  image->sprite = sprite;
  image->color = color;
  image->raycastTarget = false;
  return image;
}

gf::Image* shape(GameObject* go, Color top, float radius, Color bottom = Color::white()) {
  gf::Image* image = picture(go, "", top);
  image->cornerRadius = radius;
  image->gradientBottom = bottom;
  return image;
}

gf::Text* label(GameObject* go, const std::string& s, float size, Color color) {
  auto* text = go->addComponent<gf::Text>();
  text->text = gf::tr(s);
  text->fontSize = size;
  text->color = color;
  text->bold = true;
  text->alignment = gf::Text::Anchor::MiddleCenter;
  text->horizontalOverflow = gf::Text::HorizontalOverflow::Overflow;
  text->raycastTarget = false;
  PanelLayout::shrinkToFit(text);
  return text;
}

void shadowUnder(GameObject* go, Vec2 offset, Color color, bool outline = false) {
  auto* s = go->addComponent<gf::Shadow>();
  s->effectDistance = offset;
  s->effectColor = color;
  s->outline = outline;
}

// A button on a sprite; its picture is the one raycast target, its children decorate it.
gf::Button* button(GameObject* go, const std::string& sprite) {
  auto* image = go->addComponent<gf::Image>();
  image->sprite = sprite;
  return go->addComponent<gf::Button>();
}

// A round button with a white glyph on its face (the face sits a little above the sprite's
// middle, over its darker base).
GameObject* roundButton(const std::string& name, gf::Transform* parent, Vec2 anchor, Vec2 pos, float size,
                        const std::string& colour, const std::string& icon, float iconShare = 0.52f) {
  GameObject* go = element(name, parent, {.anchor = anchor, .pos = pos, .size = {size, size * 62.0f / 60.0f}});
  button(go, "UI/button_round_" + colour);
  float glyph = size * iconShare;
  GameObject* face = element("Icon", &go->transform(), {.pos = {0, size * 0.04f}, .size = {glyph, glyph}});
  picture(face, "UI/" + icon);
  return go;
}

GameObject* buildTopStrip(gf::Transform* panel, GameCanvasControl& canvas, GamePlayPanelControl& hud) {
  // One holder for everything along the top, so tall screens can move it clear of a notch.
  GameObject* top = GameObject::createWith<RectTransform>("GameplayTopPanel", panel);
  RectTransform* rt = rectOf(top);
  rt->setAnchors({0, 1}, {1, 1});
  rt->setPivot({0.5f, 1});
  rt->setSizeDelta({0, 300});
  rt->setAnchoredPosition({0, 0});

  GameObject* pause =
      roundButton("GameplayPauseButton", &top->transform(), {0, 1}, {34, -22}, 124, "blue", "icon_pause");
  onClick(pause, [&hud] { hud.OnPauseButtonPressed(); });
  hud.PauseButton = pause;

  GameObject* retry =
      roundButton("GameplayRetryButton", &top->transform(), {1, 1}, {-34, -22}, 124, "orange", "icon_retry");
  onClick(retry, [&hud] { hud.OnRetryButtonPressed(); });
  hud.RetryButton = retry;
  canvas.RetryButtonSmall = retry;

  GameObject* caption =
      element("LevelCaption", &top->transform(), {.anchor = {0.5f, 1}, .pos = {0, -30}, .size = {400, 106}});
  shape(caption, Color::fromHex("#fffaf2"), 56, Color::fromHex("#efe4ff"));
  shadowUnder(caption, {0, -8}, kShadow);
  GameObject* levelText = stretched("LevelNumberText", &caption->transform());
  label(levelText, "", 60, kInk)->text = gf::Translations::current().format("LEVEL {0}", {1});
  canvas.levelNumberText = levelText;
  return top;
}

void buildBallPanel(gf::Transform* row, GameCanvasControl& canvas) {
  GameObject* balls = element("BallPanel", row, {.anchor = {0, 0.5f}, .pos = {34, 0}, .size = {400, 96}});
  shape(balls, Color{1, 1, 1, 0.72f}, 48, Color{0.93f, 0.9f, 1.0f, 1});
  shadowUnder(balls, {0, -6}, kShadow);
  auto* grid = balls->addComponent<gf::GridLayoutGroup>();
  grid->cellSize = {72, 72};
  grid->spacing = {10, 0};
  grid->padding = {14, 14, 12, 12};
  grid->constraint = gf::GridLayoutGroup::Constraint::FixedRowCount;
  grid->constraintCount = 1;
  // The pill hugs the balls of the level: a one-ball level shows a one-ball pill.
  balls->addComponent<gf::ContentSizeFitter>()->horizontalFit = gf::ContentSizeFitter::FitMode::PreferredSize;
  for (int i = 0; i < kBallSlots; ++i) {
    GameObject* ball = GameObject::createWith<RectTransform>("Ball" + std::to_string(i), &balls->transform());
    rectOf(ball)->setSizeDelta({72, 72});
    gf::Image* image = picture(ball, "Balls/00");
    image->preserveAspect = true;
    ball->setActive(false);
  }
  canvas.BallPanel = balls;
}

void buildSkipButton(gf::Transform* row, GamePlayPanelControl& hud) {
  // Placed by its slot, so that the button inside presses about its own middle.
  GameObject* slot = element("SkipButtonSlot", row, {.anchor = {1, 0.5f}, .pos = {-34, 0}, .size = {248, 107}});
  GameObject* skip = stretched("GameplaySkipButton", &slot->transform());
  button(skip, "UI/button_green")->onClick.addListener([&hud] { hud.OnSkipButtonPressed(); });
  hud.SkipButton = skip;
  gf::Transform* s = &skip->transform();

  picture(element("Icon", s, {.pos = {-70, 6}, .size = {62, 62}}), "UI/icon_skip");
  GameObject* caption = element("Label", s, {.pos = {28, 6}, .size = {140, 80}});
  label(caption, "SKIP", 50, Color::white());
  shadowUnder(caption, {0, -3}, Color{0.1f, 0.3f, 0.12f, 0.45f});

  // Token count, or the advert icon when no token is left, in a badge on the corner.
  GameObject* tokens =
      element("SkipCurrencyImage", s, {.anchor = {1, 1}, .pos = {-16, -4}, .size = {72, 72}, .pivot = {0.5f, 0.5f}});
  shape(tokens, Color::fromHex("#ff6f7d"), 36, Color::fromHex("#e03a57"));
  shadowUnder(tokens, {3, 3}, Color::white(), true);
  gf::Text* count = label(stretched("SkipCount", &tokens->transform()), "1", 42, Color::white());

  GameObject* video =
      element("SkipVideoImage", s, {.anchor = {1, 1}, .pos = {-16, -4}, .size = {72, 72}, .pivot = {0.5f, 0.5f}});
  shape(video, Color::fromHex("#a784f0"), 36, Color::fromHex("#7450cf"));
  shadowUnder(video, {3, 3}, Color::white(), true);
  picture(element("Icon", &video->transform(), {.size = {44, 44}}), "UI/icon_video");
  video->setActive(false);

  // The hint hand under the button, pointing up at it; shown from the second retry on.
  GameObject* hand =
      element("SkipHintHand", s, {.anchor = {0.5f, 0}, .pos = {18, 6}, .size = {100, 123}, .pivot = {0.5f, 1}});
  picture(hand, "UI/hand_pointer");
  hand->setActive(false);

  auto* face = skip->addComponent<SkipButtonControl>();
  face->SkipCurrencyImage = tokens;
  face->SkipCount = count;
  face->videoImage = video;
  face->HandImage = hand;
}

}  // namespace

void buildGameplayPanel(PanelContext& c) {
  GameCanvasControl& canvas = *c.control;
  GameObject* panel = stretched("GamePlayPanel", c.canvas);
  auto* hud = panel->addComponent<GamePlayPanelControl>();
  canvas.GamePanel = panel;

  // The play area goes first, so every button of the panel sits over it and keeps its touches.
  if (gf::Transform* touch = c.canvas->find("TouchArea")) {
    touch->setParent(&panel->transform(), false);
    touch->setAsFirstSibling();
    static_cast<RectTransform*>(touch)->stretchToParent();
  }

  GameObject* top = buildTopStrip(&panel->transform(), canvas, *hud);
  GameObject* row = GameObject::createWith<RectTransform>("GameplayInfoRow", &top->transform());
  RectTransform* rowRect = rectOf(row);
  rowRect->setAnchors({0, 1}, {1, 1});
  rowRect->setPivot({0.5f, 0.5f});
  rowRect->setSizeDelta({0, 120});
  rowRect->setAnchoredPosition({0, -234});
  buildBallPanel(&row->transform(), canvas);
  buildSkipButton(&row->transform(), *hud);

  // The hand that invites the first touch: just under the waiting ball (which sits 3.6 world
  // units above the middle; 192 canvas units a world unit on every portrait screen).
  GameObject* hand =
      element("GameplayHand", &panel->transform(), {.pos = {10, 618}, .size = {108, 133}, .pivot = {0.5f, 1}});
  picture(hand, "UI/hand_pointer");
  hand->transform().setLocalScale({0, 0, 1});
  hud->Hand = hand;
  canvas.HandHint = hand;

  // The loss state: a big retry button in the middle, at scale 0 until a level is lost.
  GameObject* big = roundButton("GameplayBigRetryButton", &panel->transform(), {0.5f, 0.5f}, {0, 40}, 320, "green",
                                "icon_retry", 0.55f);
  auto* bigButton = big->getComponent<gf::Button>();
  bigButton->interactable = false;
  bigButton->onClick.addListener([hud] { hud->OnBigRetryButtonPressed(); });
  shadowUnder(big, {0, -14}, kShadow);
  // What happened, under the button and growing with it: a bare button says nothing of the loss.
  GameObject* why = element("GameplayOutOfBalls", &big->transform(), {.pos = {0, -290}, .size = {600, 124}});
  shape(why, Color::fromHex("#2a1a48").withAlpha(0.82f), 62)->raycastTarget = false;
  label(stretched("Text", &why->transform()), "Out of balls", 66, Color::white());
  big->transform().setLocalScale({0, 0, 0});
  hud->BigRetryButton = big;
  canvas.RetryButtonBig = big;

  // Tall screens: the whole top strip moves down, clear of a notch. The ball row and the skip
  // button keep to the screen's edges there too (drawn inwards they would crowd each other), so
  // they are not handed over for moving.
  if (DeviceSupportControl* device = deviceSupport()) device->ToPanels.push_back(gf::Ref<GameObject>(top));

  panel->setActive(false);  // the home screen comes first
}

}  // namespace glassfall
