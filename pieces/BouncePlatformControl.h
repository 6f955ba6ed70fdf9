#pragma once
// A bounce pad (tag "Spring"): a ball or free object that touches it leaves at `bounceAmount`,
// upward or, with `xDirection`, sideways, however fast it came; the coil stretches and settles.
#include "engine/scene/Component.h"
#include "engine/serial/ComponentTypes.h"

namespace glassfall {

class BouncePlatformControl : public gf::Behaviour {
 public:
  float bounceAmount = 10;
  bool xDirection = false;
  // The drawn coil that stretches (the pad's own transform when unset). Kept apart from the
  // collider so the squash is only seen, never felt: the bounce is the same at any frame rate.
  gf::Ref<gf::Transform> coil;

  void onCollisionEnter2D(const gf::Collision2D& collision) override;
  static gf::ComponentType fieldTable();
};

}  // namespace glassfall
