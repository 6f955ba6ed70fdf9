// The feature makers: for every piece kind, a way to place one where a dropped ball can reach it,
// and the drop that reaches it. Ropes come with the glass they hold.
#include <algorithm>
#include <cmath>

#include "generator/MakerTools.h"

namespace glassfall::gen {

using nlohmann::json;

float uniform(Rng& rng, float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); }

namespace makers {

bool ramp(LevelDraft& d, Rng& rng, float& dropX) {
  return fit(d, [&](std::vector<DraftPiece>& out, float&) {
    float w = uniform(rng, 1.2f, 2.2f), a = uniform(rng, 14, 28) * sign(rng);
    float x = uniform(rng, -1.7f, 1.7f), y = uniform(rng, -1.2f, 2.3f);
    out.push_back(PieceKit::platform(d, "Ramp", x, y, w, a));
    float high = a > 0 ? 1.0f : -1.0f;  // a counter-clockwise turn lifts the right end
    dropX = dropNear(x + high * uniform(rng, 0.15f, 0.4f) * w);
    return true;
  });
}

bool ledge(LevelDraft& d, Rng& rng, float& dropX) {
  return fit(d, [&](std::vector<DraftPiece>& out, float&) {
    float w = uniform(rng, 0.6f, 1.5f), x = uniform(rng, -2.0f, 2.0f), y = uniform(rng, -2.5f, 2.3f);
    out.push_back(PieceKit::platform(d, "Ledge", x, y, w, uniform(rng, -6, 6)));
    dropX = dropNear(x + uniform(rng, -0.4f, 0.4f) * w);
    return true;
  });
}

// A crate near the edge of a shelf: the ball glances off it, or pushes it down.
bool crate(LevelDraft& d, Rng& rng, float& dropX) {
  return fit(d, [&](std::vector<DraftPiece>& out, float&) {
    float w = uniform(rng, 0.6f, 1.1f), x = uniform(rng, -1.9f, 1.9f), y = uniform(rng, -1.0f, 2.0f);
    float side = sign(rng);
    out.push_back(PieceKit::platform(d, "Ledge", x, y, w, 0));
    LevelDraft probe = d;
    probe.pieces.push_back(out.back());
    out.push_back(PieceKit::crate(probe, x + side * (w / 2 - uniform(rng, 0.04f, 0.12f)), y + kPlatformThickness / 2));
    dropX = dropNear((out.back().bounds.x0 + out.back().bounds.x1) / 2 + side * uniform(rng, 0.12f, 0.34f));
    return true;
  });
}

// A spring: sideways ones throw the ball across, upright ones (tilted) toss it up.
bool pad(LevelDraft& d, Rng& rng, float& dropX) {
  return fit(d, [&](std::vector<DraftPiece>& out, float&) {
    float x = uniform(rng, -2.1f, 2.1f), y = uniform(rng, -2.8f, 0.8f);
    bool sideways = rng() % 5 < 3;
    // Sideways pads throw towards the middle of the screen.
    float amount = sideways ? (x > 0 ? -1.0f : 1.0f) * uniform(rng, 3.5f, 6.0f) : uniform(rng, 6.0f, 9.0f);
    json extra = {
        {"components",
         {{"BouncePlatformControl", {{"bounceAmount", std::round(amount * 10) / 10}, {"xDirection", sideways}}}}}};
    if (!sideways) extra["rotation"] = std::round(uniform(rng, 10, 25) * sign(rng));
    out.push_back(PieceKit::object(d, "Pad", "BouncePad", x, y, {x - 0.45f, y - 0.1f, x + 0.45f, y + 0.3f}, extra));
    dropX = dropNear(x + uniform(rng, -0.25f, 0.25f));
    return true;
  });
}

// A plank that rides off once a ball lands on it. A ball on a plank rolls rather than rides, and
// stops dead with it on the flat: the plank is tilted, so the ball rolls off one end wherever the
// plank has taken it by then.
bool slider(LevelDraft& d, Rng& rng, float& dropX) {
  return fit(d, [&](std::vector<DraftPiece>& out, float&) {
    float w = uniform(rng, 0.9f, 1.4f), y = uniform(rng, -1.5f, 2.0f);
    float x = uniform(rng, 0.4f, 1.8f) * sign(rng);
    float to = x > 0 ? -uniform(rng, 0.2f, 1.6f) : uniform(rng, 0.2f, 1.6f);  // crosses the middle
    float speed = (to > x ? 1.0f : -1.0f) * uniform(rng, 0.8f, 1.6f);
    float a = uniform(rng, 6, 16) * sign(rng);
    float rise = w / 2 * std::sin(std::abs(a) * 3.14159265f / 180) + 0.15f;
    Box sweep{std::min(x, to) - w / 2, y - rise, std::max(x, to) + w / 2, y + rise};
    out.push_back(PieceKit::plank(
        d, "Slider", "BallMovedPlatform", x, y, w, std::round(a), sweep,
        {{"CollisionMoveObjectControl",
          {{"speed", std::round(double(speed) * 100) / 100}, {"destination", std::round(double(to) * 100) / 100}}}}));
    // On its high half: the ball rolls the length of it, while the plank slides.
    float high = a > 0 ? 1.0f : -1.0f;
    dropX = dropNear(x + high * uniform(rng, 0.05f, 0.35f) * w);
    return true;
  });
}

// A tilted plank sliding to and fro.
bool mover(LevelDraft& d, Rng& rng, float& dropX) {
  return fit(d, [&](std::vector<DraftPiece>& out, float&) {
    float w = uniform(rng, 1.0f, 1.5f), x = uniform(rng, -1.4f, 1.4f), y = uniform(rng, -1.5f, 2.0f);
    // Its low end towards the middle: a ball that rolls off towards the near wall has no room
    // left for a glass.
    float dist = uniform(rng, 0.4f, 1.0f), a = uniform(rng, 8, 22) * (std::abs(x) < 0.3f ? sign(rng)
                                                                      : x > 0            ? 1.0f
                                                                                         : -1.0f);
    Box sweep{x - dist - w / 2, y - 0.35f, x + dist + w / 2, y + 0.35f};
    out.push_back(PieceKit::plank(d, "Mover", "MovingPlatform", x, y, w, a, sweep,
                                  {{"MovingPlatform",
                                    {{"distance", std::round(dist * 100) / 100},
                                     {"moveSpeed", std::round(uniform(rng, 0.8f, 1.8f) * 10) / 10}}}}));
    dropX = dropNear(x + uniform(rng, -0.25f, 0.25f) * w);
    return true;
  });
}

bool spinner(LevelDraft& d, Rng& rng, float& dropX) {
  return fit(d, [&](std::vector<DraftPiece>& out, float&) {
    float w = uniform(rng, 1.0f, 1.6f), x = uniform(rng, -1.6f, 1.6f), y = uniform(rng, -1.5f, 2.0f);
    out.push_back(PieceKit::plank(
        d, "Spinner", "SpinningPlatform", x, y, w, uniform(rng, -30, 30), around(x, y, w / 2, w / 2),
        {{"MovingPlatform",
          {{"rotationSpeed", std::round(uniform(rng, 30, 80))}, {"rotateClockWise", rng() % 2 == 0}}}}));
    dropX = dropNear(x + uniform(rng, 0.15f, 0.4f) * w * sign(rng));
    return true;
  });
}

// A star on the ball's way down a ramp.
bool star(LevelDraft& d, Rng& rng, float& dropX) {
  if (!ramp(d, rng, dropX)) return false;
  const Box& r = d.pieces.back().bounds;
  float x = std::clamp(dropX + uniform(rng, -0.08f, 0.08f), -2.4f, 2.4f),
        y = std::min(2.8f, r.y1 + uniform(rng, 0.5f, 1.0f));
  Box b = around(x, y, 0.28f, 0.28f);
  if (!d.isClear(b, 0.05f)) {
    d.pieces.pop_back();
    return false;
  }
  d.pieces.push_back(PieceKit::object(d, "Star", "Star", x, y, b));
  return true;
}

// A crate on a shelf's edge that collects stars, a star below the edge: the ball pushes the crate
// off, and the crate takes the star on its way down.
bool starCrate(LevelDraft& d, Rng& rng, float& dropX) {
  if (!crate(d, rng, dropX)) return false;
  DraftPiece& box = d.pieces.back();
  const Box& shelf = d.pieces[d.pieces.size() - 2].bounds;
  float cx = (box.bounds.x0 + box.bounds.x1) / 2, side = cx > (shelf.x0 + shelf.x1) / 2 ? 1.0f : -1.0f;
  float x = std::clamp(cx + side * uniform(rng, 0.3f, 0.45f), -2.5f, 2.5f), y = shelf.y0 - uniform(rng, 0.5f, 1.0f);
  Box b = around(x, y, 0.28f, 0.28f);
  if (!onScreen(b) || !d.isClear(b, 0.05f)) {
    d.pieces.resize(d.pieces.size() - 2);
    return false;
  }
  box.objects[0]["components"] = {{"StarObjectControl", json::object()}};
  d.pieces.push_back(PieceKit::object(d, "Star", "Star", x, y, b));
  return true;
}

// An entry portal below the drop and its exit somewhere else.
bool portal(LevelDraft& d, Rng& rng, float& dropX) {
  return fit(d, [&](std::vector<DraftPiece>& out, float&) {
    float xi = uniform(rng, -2.2f, 2.2f), yi = uniform(rng, 0.8f, 2.6f);
    float xo = uniform(rng, -2.2f, 2.2f), yo = uniform(rng, -1.5f, 2.4f);
    if (std::abs(xo - xi) < 1.3f) return false;
    std::string name = d.nextName("Portal");
    DraftPiece in = PieceKit::object(d, "Portal", "PortalIn", xi, yi, around(xi, yi, 0.3f, 0.3f),
                                     {{"components", {{"PortalControl", {{"OutPortal", name + "Out"}}}}}});
    DraftPiece outP = PieceKit::object(d, "Portal", "PortalOut", xo, yo, around(xo, yo, 0.3f, 0.3f));
    outP.objects[0]["name"] = name + "Out";
    out.push_back(std::move(in));
    out.push_back(std::move(outP));
    dropX = dropNear(xi + uniform(rng, -0.08f, 0.08f));
    return true;
  });
}

// A pendulum swinging low over a ledge: the ball lands on the ledge and waits there until the
// weight comes by and bats it off one end. Raised high at the start, the weight strikes rather
// than nudges. (A ball that meets the weight in the air glances off it a different way for every
// small change of the drop.)
bool pendulum(LevelDraft& d, Rng& rng, float& dropX) {
  return fit(d, [&](std::vector<DraftPiece>& out, float&) {
    // Towards a side, its swing clear of a ball released where it waits.
    float x = uniform(rng, 1.1f, 1.5f) * sign(rng), y = uniform(rng, -0.2f, 2.4f);
    json swing = {{"rotation", std::round(uniform(rng, 30, 40) * sign(rng))},
                  {"components", {{"Pendulum", {{"velocityThreshold", std::round(uniform(rng, 60, 75))}}}}}};
    DraftPiece arm =
        PieceKit::object(d, "Pendulum", "Pendulum", x, y, {x - 1.35f, y - 2.0f, x + 1.35f, y + 0.15f}, swing);
    // Only the weight collides (the arm is a picture): the pivot and the weight's arc are what
    // other pieces keep clear of, and a glass may stand inside the swing, under the pivot.
    arm.parts.push_back(around(x, y, 0.15f, 0.15f));
    for (float a = -40; a <= 40; a += 8) {  // it swings some 36 degrees out: inside its box
      float r = a * 3.14159265f / 180;
      arm.parts.push_back(around(x + 1.6f * std::sin(r), y - 1.6f * std::cos(r), 0.32f, 0.32f));
    }
    out.push_back(std::move(arm));
    // Its top just under the weight's lowest point: the weight passes over it and hits what rests
    // there. Half of them reach out from the side wall, a shelf fixed there (the ball then goes
    // off its inner end only); the others stand free, and a post or wires will hold them.
    const float ly = y - 1.9f - 0.04f - kPlatformThickness / 2;
    if (rng() % 2) {
      const float side = x > 0 ? 1.0f : -1.0f, inner = x - side * uniform(rng, 0.35f, 0.6f), outer = side * 2.84f;
      out.push_back(PieceKit::platform(d, "Ledge", (inner + outer) / 2, ly, std::abs(outer - inner), 0));
    } else {
      out.push_back(PieceKit::platform(d, "Ledge", x + uniform(rng, -0.15f, 0.15f), ly, uniform(rng, 0.9f, 1.2f), 0));
    }
    dropX = dropNear(x + uniform(rng, -0.35f, 0.35f));
    return true;
  });
}

bool rotator(LevelDraft& d, Rng& rng, float& dropX) {
  return fit(d, [&](std::vector<DraftPiece>& out, float&) {
    float w = uniform(rng, 1.1f, 1.7f), x = uniform(rng, -1.6f, 1.6f), y = uniform(rng, -1.5f, 2.0f);
    float step = (rng() % 2 ? 45.0f : 90.0f) * sign(rng);
    out.push_back(PieceKit::plank(
        d, "Rotator", "StepRotator", x, y, w, uniform(rng, -20, 20), around(x, y, w / 2, w / 2),
        {{"IntervalRotation", {{"gap", std::round(uniform(rng, 0.6f, 1.5f) * 10) / 10}, {"angleToAdd", step}}}}));
    dropX = dropNear(x + uniform(rng, 0.1f, 0.4f) * w * sign(rng));
    return true;
  });
}

// A plank the drag of the ball turns as well.
bool driven(LevelDraft& d, Rng& rng, float& dropX) {
  return fit(d, [&](std::vector<DraftPiece>& out, float&) {
    float w = uniform(rng, 1.2f, 1.8f), x = uniform(rng, -1.4f, 1.4f), y = uniform(rng, -1.0f, 2.0f);
    out.push_back(PieceKit::plank(d, "Driven", "DragPlatform", x, y, w, uniform(rng, -15, 15),
                                  around(x, y, w / 2, w / 2),
                                  {{"RotateAndMove", {{"CanRotate", true}, {"MinAngle", -35}, {"MaxAngle", 35}}}}));
    dropX = dropNear(x + uniform(rng, -0.4f, 0.4f) * w);
    return true;
  });
}

// A glass hung on a rope beside a knife that stands at the low end of a gentle ramp: the ball
// lands on the ramp, rolls into the knife and tips it over onto the rope; the glass drops. (A
// ball that has to strike the knife's shoulder from above wins on a sliver of drops only.)
bool rope(LevelDraft& d, Rng& rng, float& dropX) {
  return fit(d, [&](std::vector<DraftPiece>& out, float&) {
    float ax = uniform(rng, -1.8f, 1.8f), ay = uniform(rng, 0.2f, 1.6f);
    int links = int(uniform(rng, 3, 7));
    float glassY = ay - 0.25f * float(links) - 0.6f;
    std::string ropeName = d.nextName("Rope");
    LevelDraft probe = d;
    DraftPiece g = PieceKit::glass(probe, ax, glassY - kGlassStand);
    std::string glassName = g.objects[0]["name"];
    DraftPiece r =
        PieceKit::object(d, "Rope", "Rope", ax, ay, {ax - 0.08f, glassY - 0.6f, ax + 0.08f, ay + 0.1f},
                         {{"components", {{"RopeControl", {{"numberOfNodes", links}, {"Destiny", glassName}}}}}});
    r.objects[0]["name"] = ropeName;
    // The anchor hangs from a hook higher up, on a taut line.
    float hy = std::min(2.9f, ay + uniform(rng, 0.45f, 0.9f));
    DraftPiece hook = PieceKit::object(d, "Hook", "Hook", ax, hy, {ax - 0.1f, ay, ax + 0.1f, hy + 0.12f},
                                       {{"components", {{"staticHookControl", {{"otherHook", ropeName}}}}}});
    // The ramp starts just clear of the links and climbs away from the rope; the knife stands
    // near its low end.
    float side = sign(rng);
    float w = uniform(rng, 0.9f, 1.4f), tilt = uniform(rng, 2, 4);
    float inner = ax + side * 0.12f, lx = inner + side * w / 2;
    float ly = ay - 0.25f * float(links) * uniform(rng, 0.3f, 0.6f);
    float slope = std::tan(tilt * 3.14159265f / 180);
    DraftPiece ramp = PieceKit::platform(d, "Ledge", lx, ly, w, std::round(double(side * tilt) * 10) / 10);
    probe.pieces.push_back(ramp);
    float kx = ax + side * 0.26f;
    // Square on the ramp (it leans a little towards the rope: a knife tips at 9 degrees).
    float ky = ly + (kx - lx) * side * slope + kPlatformThickness / 2 + 0.44f + 0.005f;
    DraftPiece knife = PieceKit::object(probe, "Knife", "Knife", kx, ky, around(kx, ky, 0.1f, 0.46f),
                                        {{"rotation", std::round(double(side * tilt) * 10) / 10}});
    out.push_back(std::move(hook));
    out.push_back(std::move(r));
    out.push_back(std::move(g));
    out.push_back(std::move(ramp));
    out.push_back(std::move(knife));
    dropX = dropNear(kx + side * uniform(rng, 0.4f, std::max(0.45f, w - 0.3f)));
    return true;
  });
}

// A glass on a tower of crates at a shelf's end, and a ramp that rolls the ball into the tower's
// foot from the other side: the tower goes over the edge and the glass falls with it. The ball
// never touches the glass: the crates break it.
bool tower(LevelDraft& d, Rng& rng, float& dropX) {
  return fit(d, [&](std::vector<DraftPiece>& out, float&) {
    const float side = sign(rng);  // the way the ball rolls, and the edge the tower stands at
    const float w = uniform(rng, 0.9f, 1.4f), sy = uniform(rng, -1.6f, 0.6f);
    const float edge = uniform(rng, -1.3f, 1.6f) * side;  // the shelf's far end
    const float sx = edge - side * w / 2;
    const int crates = 1 + int(rng() % 2);
    out.push_back(PieceKit::platform(d, "Shelf", sx, sy, w, 0));
    out.back().support = true;
    LevelDraft probe = d;
    probe.pieces.push_back(out.back());
    const float cx = edge - side * uniform(rng, 0.26f, 0.34f);
    standTower(probe, out, cx, sy + kPlatformThickness / 2, crates);
    // The ramp's low end just above the shelf, a little short of the tower's foot.
    const float rw = uniform(rng, 1.0f, 1.6f), tilt = uniform(rng, 16, 26);
    const float a = tilt * 3.14159265f / 180;
    const float lowX = cx - side * (0.24f + uniform(rng, 0.3f, 0.6f)),
                lowY = sy + kPlatformThickness / 2 + uniform(rng, 0.12f, 0.3f);
    const float rx = lowX - side * rw / 2 * std::cos(a), ry = lowY + rw / 2 * std::sin(a) + kPlatformThickness / 2;
    if (std::abs(rx - side * rw / 2 * std::cos(a)) > 2.75f) return false;
    out.push_back(PieceKit::platform(probe, "Ramp", rx, ry, rw, std::round(-side * tilt)));
    dropX = dropNear(rx - side * uniform(rng, 0.15f, 0.35f) * rw);
    return true;
  });
}

// Two glasses side by side on a shelf and a ramp that rolls the ball into the nearer: it falls
// against the other and both go down, the second without the ball (a domino).
bool domino(LevelDraft& d, Rng& rng, float& dropX) {
  return fit(d, [&](std::vector<DraftPiece>& out, float&) {
    const float side = sign(rng);  // the way the ball rolls
    const float w = uniform(rng, 1.0f, 1.4f), sy = uniform(rng, -2.2f, 0.8f);
    const float edge = uniform(rng, -1.2f, 1.7f) * side;  // the shelf's far end
    const float sx = edge - side * w / 2;
    out.push_back(PieceKit::platform(d, "Shelf", sx, sy, w, 0));
    out.back().support = true;
    LevelDraft probe = d;
    probe.pieces.push_back(out.back());
    // Far enough apart that the near one, knocked over, falls onto the far one rather than resting on it.
    const float far = edge - side * uniform(rng, 0.2f, 0.28f), near = far - side * uniform(rng, 0.53f, 0.6f);
    for (float gx : {near, far}) {
      out.push_back(PieceKit::glass(probe, gx, sy + kPlatformThickness / 2));
      out.back().chainLink = gx == near;  // held still, it cannot knock the far one down
      probe.pieces.push_back(out.back());
    }
    // The ramp's low end at the height of the near glass's bowl, a little short of it.
    const float rw = uniform(rng, 1.1f, 1.6f), tilt = uniform(rng, 20, 26);
    const float a = tilt * 3.14159265f / 180;
    const float lowX = near - side * uniform(rng, 0.36f, 0.46f), lowY = sy + uniform(rng, 0.58f, 0.72f);
    const float rx = lowX - side * rw / 2 * std::cos(a), ry = lowY + rw / 2 * std::sin(a);
    if (std::abs(rx - side * rw / 2 * std::cos(a)) > 2.75f) return false;
    out.push_back(PieceKit::platform(probe, "Ramp", rx, ry, rw, std::round(-side * tilt)));
    dropX = dropNear(rx - side * uniform(rng, 0.15f, 0.35f) * rw);
    return true;
  });
}

}  // namespace makers
}  // namespace glassfall::gen
