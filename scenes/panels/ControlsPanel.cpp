// The controls card over a dim: what each key and each gamepad button does, in two short lists
// of key caps and plain words, and OK.
#include <string>

#include "canvas/EscapeKeyControl.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Script.h"
#include "engine/text/Translations.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/PanelBuilders.h"
#include "scenes/panels/PanelLayout.h"
#include "screens/settings/ControlsCardControl.h"

namespace glassfall {

namespace {

using gf::Color;
using gf::GameObject;
using namespace PanelLayout;

struct Row {
  const char* keys;
  const char* does;
};

const Row kKeyboard[] = {
    {"Left  Right", "Move the ball"}, {"Space", "Drop the ball"},      {"Enter", "Press the main button"},
    {"Esc", "Go back, pause"},        {"Tab", "Move between buttons"}, {"F11", "Full screen"},
};
const Row kGamepad[] = {
    {"Stick  Pad", "Move the ball, choose"},
    {"A", "Drop, press"},
    {"B", "Go back"},
    {"Start", "Pause"},
};

constexpr float kRowHeight = 78;
const Color kCap = Color::fromHex("#e4dcf2");

// A heading, then one row a key: its cap first (on the left, or on the right in a language read
// from the right), what it does beside it. Returns the y under the last row.
float list(gf::Transform* card, float y, const std::string& heading, const Row* rows, size_t count) {
  label(element("Heading", card, {.pos = {0, y}, .size = {800, 70}}), heading, 46, kPurple.bottom);
  const float side = gf::detectScript(gf::tr(rows[0].does)).rightToLeft ? -1.0f : 1.0f;
  y -= 84;
  for (size_t i = 0; i < count; ++i, y -= kRowHeight) {
    GameObject* cap = element("Keys", card, {.pos = {-215 * side, y}, .size = {300, 64}});
    box(cap, kCap, 18, Color{0.9f, 0.88f, 0.95f, 1})->raycastTarget = false;
    shadow(cap, {0, -4}, Color{0.3f, 0.2f, 0.5f, 0.25f});
    // Key names as the keys and pads print them, in every language.
    label(fill("Text", &cap->transform()), "", 38, kInk)->text = rows[i].keys;
    GameObject* what = element("Does", card, {.pos = {175 * side, y}, .size = {440, 70}});
    gf::Text* text = label(what, rows[i].does, 40, kInk);
    text->bold = false;
    text->alignment = side > 0 ? gf::Text::Anchor::MiddleLeft : gf::Text::Anchor::MiddleRight;
  }
  return y;
}

}  // namespace

void buildControlsPanel(PanelContext& c) {
  GameObject* root = fill("ControlsPanel", c.canvas);
  root->setActive(false);
  auto* control = root->addComponent<ControlsCardControl>();
  gf::Transform* r = &root->transform();
  dim(r, 0.6f);
  GameObject* panelCard = card("ControlsCard", r, {0, 30}, {920, 1320}, "CONTROLS", kPurple);
  gf::Transform* k = &panelCard->transform();

  float y = list(k, 500, "KEYBOARD", kKeyboard, std::size(kKeyboard));
  list(k, y - 30, "GAMEPAD", kGamepad, std::size(kGamepad));

  GameObject* ok = button("ControlsOkButton", k, {0, -560}, {360, 140}, kGreen);
  caption(ok, "OK", 68);

  control->Card = panelCard;
  control->OkButton = ok;
  ControlsCardControl::Instance = control;
  gf::Ref<ControlsCardControl> ref(control);
  onClick(ok, [ref] {
    if (ref) ref->OnOkButtonPressed();
  });

  EscapeKeyControl* keys = EscapeKeyControl::on(c.canvas->gameObject());
  keys->addStep(root, ok);
  keys->addMainButton(root, ok);
  keys->keyInLevel = [] { ControlsCardControl::OnKeyInLevel(); };
}

}  // namespace glassfall
