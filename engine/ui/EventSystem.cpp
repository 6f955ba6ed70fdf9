#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace gf {

namespace {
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
}  // namespace

EventSystem* EventSystem::install(Engine& engine) {
  if (auto* e = engine.system<EventSystem>()) return e;
  return engine.addSystem<EventSystem>();
}

EventSystem* EventSystem::instance() {
  Engine* e = Engine::instance();
  return e ? e->system<EventSystem>() : nullptr;
}

float EventSystem::threshold() const {
  Engine* e = Engine::instance();
  float shortSide = e ? float(std::min(e->screenWidth(), e->screenHeight())) : 1080.0f;
  return std::max(1.0f, dragThreshold * shortSide / 1080.0f);
}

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
