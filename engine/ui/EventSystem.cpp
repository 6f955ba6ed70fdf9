#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/KeyScope.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace gf {

namespace {

// Screen pixels per pixel of the game's canvas along the shorter side, so a finger's travel and a
// ring's thickness look the same on every screen; 1 without an engine or a canvas size.
float screenUnit(const Engine* e) {
  if (!e) return 1;
  const Vec2 canvas = e->canvasSize();
  const float reference = std::min(canvas.x, canvas.y);
  return reference > 0 ? float(std::min(e->screenWidth(), e->screenHeight())) / reference : 1;
}
// The first live component implementing I on `go` or its nearest ancestor.
template <class I>
Component* findHandler(GameObject* go) {
  for (GameObject* g = go; g; g = g->parentObject()) {
    for (auto& c : g->components()) {
      if (c->isDestroyPending()) continue;
      if (c->isBehaviour() && !static_cast<Behaviour*>(c.get())->isActiveAndEnabled()) continue;
      if (dynamic_cast<I*>(c.get())) return c.get();
    }
  }
  return nullptr;
}

template <class I>
I* as(const Ref<Component>& r) {
  return r ? dynamic_cast<I*>(r.get()) : nullptr;
}

bool anyDown(std::initializer_list<const char*> keys) {
  for (const char* k : keys)
    if (Input::getKeyDown(k)) return true;
  return false;
}

void take(std::initializer_list<const char*> keys) {
  for (const char* k : keys) Input::takeKeyDown(k);
}

Vec2 middle(GameObject* go) {
  auto* rect = dynamic_cast<RectTransform*>(&go->transform());
  return rect ? rect->worldRect().center() : Vec2{};
}

// The buttons of `scope` the keys can press, in reading order: rows from the top, each from the
// left (rows are told apart by a tenth of the button's height).
std::vector<GameObject*> focusable(KeyScope* scope) {
  std::vector<GameObject*> out;
  for (Button* b : scope->gameObject()->getComponentsInChildren<Button>())
    if (KeyScope::pressable(b->gameObject())) out.push_back(b->gameObject());
  std::stable_sort(out.begin(), out.end(), [](GameObject* a, GameObject* b) {
    Vec2 pa = middle(a), pb = middle(b);
    if (std::abs(pa.y - pb.y) > 8) return pa.y > pb.y;
    return pa.x < pb.x;
  });
  return out;
}
}  // namespace

EventSystem* EventSystem::install(Engine& engine) {
  if (auto* e = engine.system<EventSystem>()) return e;
  return engine.addSystem<EventSystem>();
}

EventSystem* EventSystem::instance() {
  Engine* e = Engine::instance();
  return e ? e->system<EventSystem>() : nullptr;
}

float EventSystem::threshold() const { return std::max(1.0f, dragThreshold * screenUnit(Engine::instance())); }

GameObject* EventSystem::raycast(Vec2 screen) const {
  auto canvases = Canvas::all();
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
    if (Graphic* g = (*it)->raycast(screen)) return g->gameObject();
  return nullptr;
}

bool EventSystem::pointerOverUi() const { return raycast(Input::mousePosition()) != nullptr; }

bool EventSystem::isPointerOver(const GameObject* element) const {
  GameObject* hit = raycast(Input::mousePosition());
  return hit && element && hit->transform().isChildOf(&element->transform());
}

KeyScope* EventSystem::keyOwner() const {
  KeyScope* best = nullptr;
  std::vector<size_t> bestPath;
  for (KeyScope* scope : KeyScope::open()) {
    if (!scope->isActiveAndEnabled()) continue;
    // Later in the hierarchy is on top, children over their parents: the raycast's order. A panel
    // still scaling in counts already: it is on its way in and the keys are meant for it.
    auto path = scope->transform()->siblingPath();
    if (!best || path > bestPath) {
      best = scope;
      bestPath = std::move(path);
    }
  }
  return best;
}

GameObject* EventSystem::focused() const { return focus_.get(); }

bool EventSystem::worldHasKeys() const {
  KeyScope* owner = keyOwner();
  return !owner || owner->worldKeys;
}

bool EventSystem::pointerOverPressable() const {
  auto* b = as<Button>(hoverHandler_);
  return b && b->isActiveAndEnabled() && b->isInteractable() && !pressing_;
}

namespace {
// The ring round the keys' focus, over the canvases: a gamepad player sees where A will press
// (a lighter tint alone is lost on a picture button).
void drawFocusRing(Renderer& r) {
  EventSystem* events = EventSystem::instance();
  GameObject* focus = events ? events->focused() : nullptr;
  auto* rect = focus ? dynamic_cast<RectTransform*>(&focus->transform()) : nullptr;
  Engine* engine = Engine::instance();
  if (!rect || !engine) return;
  Rect box = rect->worldRect();
  const float h = float(engine->screenHeight());
  const float unit = std::max(1.0f, screenUnit(engine));
  auto ring = [&](float margin, float thick, Color color) {
    Rect o{box.x - margin, h - (box.y + box.h) - margin, box.w + 2 * margin, box.h + 2 * margin};
    r.fillRect({o.x, o.y, o.w, thick}, color);
    r.fillRect({o.x, o.y + o.h - thick, o.w, thick}, color);
    r.fillRect({o.x, o.y + thick, thick, o.h - 2 * thick}, color);
    r.fillRect({o.x + o.w - thick, o.y + thick, thick, o.h - 2 * thick}, color);
  };
  ring(14 * unit, 10 * unit, Color{0.1f, 0.05f, 0.2f, 0.45f});
  ring(12 * unit, 6 * unit, Color::fromHex("#ffd54a"));
}
}  // namespace

void EventSystem::setFocus(GameObject* button) {
  if (focus_.get() == button) return;
  if (button && !ringLayer_) {
    if (RenderSystem* render = RenderSystem::instance()) {
      render->addLayer(Canvas::kRenderLayerOrder + 1, drawFocusRing);
      ringLayer_ = true;
    }
  }
  if (focus_)
    if (auto* b = focus_->getComponent<Button>()) b->setFocused(false);
  focus_ = button;
  if (button)
    if (auto* b = button->getComponent<Button>()) b->setFocused(true);
}

void EventSystem::moveFocus(Vec2 direction, int tabStep) {
  KeyScope* owner = focusScope_.get();
  if (!owner) return;
  std::vector<GameObject*> list = focusable(owner);
  if (list.empty()) return;
  auto at = std::find(list.begin(), list.end(), focus_.get());
  if (at == list.end()) {
    // The first move lands on the main button, where Enter would act anyway.
    GameObject* first = list.front();
    for (const auto& m : owner->mains)
      if (m && std::find(list.begin(), list.end(), m.get()) != list.end()) {
        first = m.get();
        break;
      }
    setFocus(first);
    return;
  }
  if (tabStep != 0) {
    int n = int(list.size()), i = int(at - list.begin());
    setFocus(list[size_t(((i + tabStep) % n + n) % n)]);
    return;
  }
  // The nearest button ahead, counting sideways distance double so a row is kept; at a row's end
  // the focus stays.
  Vec2 from = middle(*at);
  GameObject* best = nullptr;
  float bestScore = 0;
  for (GameObject* b : list) {
    if (b == *at) continue;
    Vec2 d = middle(b) - from;
    float ahead = d.x * direction.x + d.y * direction.y;
    float aside = std::abs(d.x * direction.y - d.y * direction.x);
    if (ahead <= 1 || aside > ahead) continue;  // within 45 degrees of the way asked
    float score = ahead + 2 * aside;
    if (!best || score < bestScore) {
      best = b;
      bestScore = score;
    }
  }
  if (best) setFocus(best);
}

void EventSystem::processKeys() {
  // Most frames hear no key and have no focus to keep: nothing to find out.
  if (!focus_ && !Input::anyKeyWentDown()) return;
  KeyScope* owner = keyOwner();
  if (focusScope_.get() != owner) {
    setFocus(nullptr);
    focusScope_ = owner;
  }
  if (focus_ && !KeyScope::pressable(focus_.get())) setFocus(nullptr);
  if (!owner) return;
  const bool world = owner->worldKeys;
  // Each key below is taken when the owner acted on it, and always when the world may not hear it.
  if (Input::anyKeyEscape()) {
    bool acted = KeyScope::press(owner->back.get());
    if (!acted && owner->onBack) {
      owner->onBack();
      acted = true;
    }
    if (acted || !world) take({"Escape", "AC Back"});
  }
  const bool space = !world && Input::getKeyDown("Space");
  if (anyDown({"Return", "Keypad Enter"}) || space) {
    bool acted = focus_ && KeyScope::press(focus_.get());
    for (size_t i = 0; !acted && i < owner->mains.size(); ++i) acted = KeyScope::press(owner->mains[i].get());
    if (acted || !world) take({"Return", "Keypad Enter", "Space"});
  }
  if (Input::getKeyDown("Tab")) {
    bool back = Input::getKey("Left Shift") || Input::getKey("Right Shift");
    moveFocus({}, back ? -1 : 1);
    take({"Tab"});
  }
  if (!world) {
    const struct {
      const char* key;
      Vec2 direction;
    } arrows[] = {{"Up", {0, 1}}, {"Down", {0, -1}}, {"Left", {-1, 0}}, {"Right", {1, 0}}};
    // A focused slider's handle: Left and Right move the slider, Up and Down the focus.
    Slider* slider = nullptr;
    if (GameObject* f = focus_.get())
      slider = f->parentObject() ? f->parentObject()->getComponent<Slider>() : f->getComponent<Slider>();
    for (const auto& a : arrows)
      if (Input::getKeyDown(a.key)) {
        if (slider && a.direction.x != 0)
          slider->step(a.direction.x > 0 ? 1 : -1);
        else
          moveFocus(a.direction, 0);
        Input::takeKeyDown(a.key);
      }
  }
}

void EventSystem::updateCursor() {
  RenderSystem* render = RenderSystem::instance();
  Window* window = render ? render->window() : nullptr;
  if (!window) return;
  int hand = pointerOverPressable() ? 1 : 0;
  if (hand == cursorHand_) return;
  cursorHand_ = hand;
  window->setHandCursor(hand == 1);
}

GameObject* EventSystem::pressedObject() const { return pressing_ && press_ ? press_->gameObject() : nullptr; }

void EventSystem::process() {
  Canvas::ensureRenderLayer();
  bool down = Input::getMouseButtonDown(), up = Input::getMouseButtonUp();
  Vec2 pos = Input::mousePosition();
  if (skipIdleFrames && !RenderSystem::instance() && !down && !up && !pressing_ && !Input::getMouseButton() &&
      pos == lastPosition_ && !hoverHandler_)
    return;
  Canvas::updateAllLayouts();
  GameObject* over = raycast(pos);
  // The pointer at work takes over from the keys' focus.
  if (down || pos != lastPosition_) setFocus(nullptr);

  PointerEventData data;
  data.position = pos;
  data.delta = pos - lastPosition_;
  data.pressPosition = pressPosition_;
  data.pointerCurrent = over;
  data.pointerPress = pressedObject();
  data.dragging = dragging_;

  Component* enter = findHandler<PointerEnterHandler>(over);
  if (enter != hoverHandler_.get()) {
    if (auto* old = as<PointerEnterHandler>(hoverHandler_)) old->onPointerExit(data);
    hoverHandler_ = enter;
    hover_ = over;
    if (auto* now = as<PointerEnterHandler>(hoverHandler_)) now->onPointerEnter(data);
  }

  if (down) {
    if (pressing_) cancelPress();
    pressing_ = true;
    pressPosition_ = lastPosition_ = pos;
    data.pressPosition = pos;
    data.delta = {};
    rawPress_ = over;
    eligibleForClick_ = true;
    dragging_ = false;
    if (Component* h = findHandler<PointerDownHandler>(over)) {
      press_ = h;
      data.pointerPress = h->gameObject();
      dynamic_cast<PointerDownHandler*>(h)->onPointerDown(data);
    } else {
      press_ = findHandler<PointerClickHandler>(over);
      data.pointerPress = press_ ? press_->gameObject() : nullptr;
    }
    drag_ = findHandler<DragHandler>(over);
    if (auto* d = as<DragHandler>(drag_)) d->onInitializePotentialDrag(data);
  }

  if (pressing_ && drag_) {
    if (!dragging_ && Vec2::distance(pos, pressPosition_) >= threshold()) {
      dragging_ = data.dragging = true;
      if (auto* d = as<DragHandler>(drag_)) d->onBeginDrag(data);
      // The drag takes the pointer from whatever took the press: that one is released, no click.
      if (press_ && press_.get() != drag_.get()) {
        if (auto* u = as<PointerUpHandler>(press_)) u->onPointerUp(data);
        press_.reset();
        eligibleForClick_ = false;
        data.pointerPress = nullptr;
      }
      data.delta = pos - lastPosition_;
      if (auto* d = as<DragHandler>(drag_); d && data.delta.sqrLength() > 0) d->onDrag(data);
    } else if (dragging_ && pos != lastPosition_) {
      if (auto* d = as<DragHandler>(drag_)) d->onDrag(data);
    }
  }

  if (up && pressing_) release(data, over);
  lastPosition_ = pos;
  updateCursor();
}

void EventSystem::release(PointerEventData& data, GameObject* over) {
  Ref<Component> press = press_;
  Ref<Component> drag = drag_;
  bool wasDragging = dragging_;
  bool eligible = eligibleForClick_;
  pressing_ = dragging_ = eligibleForClick_ = false;
  press_.reset();
  drag_.reset();
  rawPress_.reset();

  if (auto* u = as<PointerUpHandler>(press)) u->onPointerUp(data);
  Component* click = findHandler<PointerClickHandler>(over);
  if (eligible && press && click && click->gameObject() == press->gameObject())
    dynamic_cast<PointerClickHandler*>(click)->onPointerClick(data);
  if (wasDragging)
    if (auto* d = as<DragHandler>(drag)) d->onEndDrag(data);
}

void EventSystem::cancelPress() {
  PointerEventData data;
  data.position = lastPosition_;
  data.pressPosition = pressPosition_;
  if (auto* u = as<PointerUpHandler>(press_)) u->onPointerUp(data);
  if (dragging_)
    if (auto* d = as<DragHandler>(drag_)) d->onEndDrag(data);
  pressing_ = dragging_ = eligibleForClick_ = false;
  press_.reset();
  drag_.reset();
  rawPress_.reset();
}

void EventSystem::onSceneUnloaded(Scene&) {
  // Handlers of the unloaded scene are gone (their refs test false); a press in progress ends.
  if (pressing_ && !press_ && !drag_) pressing_ = dragging_ = false;
}

}  // namespace gf
