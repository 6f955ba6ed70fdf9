#pragma once
// A portal: a ball entering an entry portal's trigger comes out at its exit, `OutPortal`, with
// its speed unchanged. An exit portal (`outPortal`) moves nothing.
#include "engine/scene/Component.h"
#include "engine/serial/ComponentTypes.h"

namespace glassfall {

class PortalControl : public gf::Behaviour {
 public:
  bool outPortal = false;
  gf::Ref<gf::GameObject> OutPortal;

  void onTriggerEnter2D(gf::Collider2D& other) override;
  static gf::ComponentType fieldTable();
};

}  // namespace glassfall
