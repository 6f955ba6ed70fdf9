#pragma once
// The panel kit: placing a UI element by a definition struct, as a physics body is made from its
// definition. Fill in what differs from the defaults and hand it to `element`:
//
//   GameObject* card = element("Card", parent, {.pos = {0, 140}, .size = {920, 1000}});
//   onClick(card, [self = Ref<Self>(this)] { if (self) self->Open(); });
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/UiEvent.h"

namespace gf {

class GameObject;
class Object;
class RectTransform;
class Transform;

struct ElementDef {
  // Marks a pivot left to follow the anchor.
  static constexpr Vec2 kAtAnchor{-1, -1};

  Vec2 anchor{0.5f, 0.5f};  // the parent's point the element hangs from, 0..1 each way
  Vec2 pos;                 // the pivot's offset from that point, in the canvas's units
  Vec2 size;
  // The element's own point that sits at `pos`, 0..1 each way. By default the anchor's point, so
  // that an element anchored at a corner or an edge grows inwards from there.
  Vec2 pivot = kAtAnchor;
};

// A new element under `parent` (null: a root), placed by `def`.
GameObject* element(const std::string& name, Transform* parent, const ElementDef& def);

// The rectangle of an element made by `element` (or any object made with a RectTransform); null
// for a null object.
RectTransform* rectOf(GameObject* go);

// Adds `fn` to the click listeners of the button on `go`. A button is expected: without one the
// call is dropped, and a debug build stops at the assert.
void onClick(GameObject* go, UiEvent<>::Listener fn);
// The same, the listener dropped once `owner` is destroyed.
void onClick(GameObject* go, const Object* owner, UiEvent<>::Listener fn);

}  // namespace gf
