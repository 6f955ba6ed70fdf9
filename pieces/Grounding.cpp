#include "pieces/Grounding.h"

#include "engine/scene/GameObject.h"
#include "pieces/BallControl.h"
#include "pieces/MoveableObjectControl.h"

namespace glassfall {

bool groundsOnContact(const gf::GameObject& other) {
  if (other.compareTag("Ground")) return true;
  if (other.compareTag("Ball")) {
    auto* ball = other.getComponent<BallControl>();
    return ball && ball->Grounded;
  }
  if (other.compareTag("MoveObject")) {
    auto* move = other.getComponent<MoveableObjectControl>();
    return move && move->Grounded;
  }
  return false;
}

}  // namespace glassfall
