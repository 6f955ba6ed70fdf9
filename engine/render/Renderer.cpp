/*
 * Keeps one unowned, process-wide renderer pointer that setCurrent() replaces and current()
 * returns.
 */
#include "engine/render/Renderer.h"

namespace gf {

namespace {
Renderer* currentRenderer = nullptr;
}

Renderer* Renderer::current() { return currentRenderer; }
void Renderer::setCurrent(Renderer* renderer) { currentRenderer = renderer; }

}  // namespace gf
