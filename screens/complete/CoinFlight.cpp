#include "screens/complete/CoinFlight.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"

namespace glassfall {

float CoinFlight::canvasScale(const gf::Transform& t) {
  for (const gf::Transform* p = &t; p; p = p->parent())
    if (auto* canvas = p->getComponent<gf::Canvas>()) return canvas->scaleFactor();
  return 1;
}

gf::Vec2 CoinFlight::randomOffset(const gf::Transform& panel, gf::Vec2 xRange, gf::Vec2 yRange) {
  float s = canvasScale(panel);
  float x = gf::Random::range(xRange.x, xRange.y);
  float y = gf::Random::range(yRange.x, yRange.y);
  return {x * s, y * s};
}

gf::GameObject* CoinFlight::fly(const Flight& f, std::function<void()> arrived) {
  if (!f.coin) return nullptr;
  gf::GameObject* copy = gf::instantiate(f.coin, &f.parent);
  copy->setActive(false);
  gf::Vec3 p = f.from.position();
  copy->transform().setPosition(p);
  gf::Transform& t = copy->transform();
  gf::Vec3 beside{p.x + f.offset.x, p.y + f.offset.y, p.z};
  gf::Vec3 target = f.to.position();

  gf::Sequence s = gf::sequence();
  s.appendInterval(f.startWait);
  s.append(gf::doScale(t, gf::Vec3{1, 1, 1}, 0));
  s.append(gf::doMove(t, beside, 0.25f));
  s.append(gf::doMove(t, beside, f.holdTime));
  if (f.keepToTheSide) {
    // The lane: just inside the screen's edge on the counter's side (UI world units are pixels).
    float width = float(gf::Screen::width());
    float lane = target.x >= width * 0.5f ? width * 0.965f : width * 0.035f;
    gf::Vec3 out{lane, beside.y, p.z}, up{lane, target.y, p.z};
    float legs[3] = {std::fabs(lane - beside.x), std::fabs(target.y - beside.y), std::fabs(target.x - lane)};
    float total = std::max(1.0f, legs[0] + legs[1] + legs[2]);
    const float seconds = 0.6f;
    s.append(gf::doMove(t, out, seconds * legs[0] / total));
    s.append(gf::doMove(t, up, seconds * legs[1] / total));
    s.append(gf::doMove(t, target, seconds * legs[2] / total));
  } else {
    s.append(gf::doMove(t, target, 0.5f));
  }
  if (!f.id.empty()) s.setId(f.id);
  gf::Ref<gf::GameObject> self(copy);
  s.setTarget(gf::Ref<gf::Object>(copy)).onComplete([self, arrived = std::move(arrived)] {
    if (!self) return;
    if (arrived) arrived();
    gf::destroy(self.get());
  });
  copy->setActive(true);
  return copy;
}

}  // namespace glassfall
