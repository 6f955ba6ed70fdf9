#include "pieces/PortalControl.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace glassfall {

void PortalControl::onTriggerEnter2D(gf::Collider2D& other) {
  if (outPortal || !OutPortal) return;
  gf::Rigidbody2D* body = other.attachedRigidbody();
  gf::GameObject* ball = body ? body->gameObject() : other.gameObject();
  if (!ball->compareTag("Ball")) return;
  gf::Vec2 exit = OutPortal->transform().position().xy();
  if (body)
    body->setPosition(exit);  // the velocity is kept
  else
    ball->transform().setPosition({exit, 0});
}

gf::ComponentType PortalControl::fieldTable() {
  return gf::ComponentTypeBuilder<PortalControl>("PortalControl")
      .field("outPortal", &PortalControl::outPortal)
      .field("OutPortal", &PortalControl::OutPortal)
      .build();
}

}  // namespace glassfall
