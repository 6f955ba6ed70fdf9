#pragma once
// The play area behind the gameplay buttons: a touch that begins on it may move and release the
// ball; one that begins on a button never reaches it.
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace glassfall {

class GameplayTouchArea : public gf::Behaviour, public gf::PointerDownHandler, public gf::PointerUpHandler {
 public:
  void onPointerDown(gf::PointerEventData& e) override;
  void onPointerUp(gf::PointerEventData& e) override;
};

}  // namespace glassfall
