#include "engine/ui/Button.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace gf {

bool Button::isInteractable() const { return interactable && CanvasGroup::allowsInteraction(gameObject()); }

Graphic* Button::target() const {
  if (targetGraphic) return targetGraphic.get();
  return getComponent<Graphic>();
}

Color Button::stateColor() const {
  if (!isInteractable()) return disabledColor;
  if (isPressed()) return pressedColor;
  return isHighlighted() ? highlightedColor : normalColor;
}

void Button::press() {
  if (isActiveAndEnabled() && isInteractable()) onClick.invoke();
}

void Button::onPointerDown(PointerEventData&) {
  if (!isInteractable()) return;
  pressed_ = true;
  over_ = true;
}

void Button::onPointerUp(PointerEventData&) { pressed_ = false; }

void Button::onPointerClick(PointerEventData&) { press(); }

void Button::onPointerEnter(PointerEventData&) { over_ = true; }
void Button::onPointerExit(PointerEventData&) { over_ = false; }

void Button::onEnable() {
  fadeTo_ = stateColor();
  fade_ = 1;
  if (Graphic* g = target()) g->setTint(fadeTo_);
}

void Button::onDisable() {
  pressed_ = over_ = focused_ = false;
  if (Graphic* g = target()) g->setTint(Color::white());
}

void Button::update() {
  Graphic* g = target();
  if (!g) return;
  Color want = stateColor();
  if (!(want == fadeTo_)) {
    fadeFrom_ = g->tint();
    fadeTo_ = want;
    fade_ = 0;
  }
  if (fade_ >= 1 && g->tint() == want) return;
  float dt = Engine::instance() ? Engine::instance()->time().unscaledDeltaTime : 1.0f / 60;
  fade_ = fadeDuration > 0 ? std::min(1.0f, fade_ + dt / fadeDuration) : 1.0f;
  g->setTint(lerp(fadeFrom_, fadeTo_, fade_));
}

}  // namespace gf
