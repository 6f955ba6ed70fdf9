#include "scenes/GameplayTouchArea.h"

#include "canvas/GameCanvasControl.h"

namespace glassfall {

void GameplayTouchArea::onPointerDown(gf::PointerEventData&) {
  if (GameCanvasControl::Instance) GameCanvasControl::Instance->OnTouchDetect();
}

void GameplayTouchArea::onPointerUp(gf::PointerEventData&) {
  if (GameCanvasControl::Instance) GameCanvasControl::Instance->OnTouchNotDetect();
}

}  // namespace glassfall
