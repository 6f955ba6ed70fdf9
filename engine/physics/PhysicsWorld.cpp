#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"

namespace gf {

namespace {

Collider2D* colliderOf(const b2Fixture* f) {
  return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}
Vec2 toVec(const b2Vec2& v) { return {v.x, v.y}; }

}  // namespace

PhysicsWorld::PhysicsWorld(PhysicsSystem& system, Scene* scene, Vec2 gravity)
    : system_(system), scene_(scene), world_(b2Vec2(gravity.x, gravity.y)) {
  world_.SetAllowSleeping(true);
  world_.SetContactListener(this);
  world_.SetContactFilter(this);
  world_.SetDestructionListener(this);
  b2BodyDef def;
  def.type = b2_staticBody;
  ground_ = world_.CreateBody(&def);
}

PhysicsWorld::~PhysicsWorld() {
  // b2World's destructor frees everything without callbacks; nothing may report into us anyway.
  world_.SetContactListener(nullptr);
  world_.SetDestructionListener(nullptr);
}

void PhysicsWorld::step(float dt, int velocityIterations, int positionIterations) {
  ++stepIndex_;
  world_.Step(dt, velocityIterations, positionIterations);
}

PhysicsWorld::Key PhysicsWorld::keyOf(Collider2D* x, Collider2D* y) {
  return std::less<const Collider2D*>()(x, y) ? Key{x, y} : Key{y, x};
}

bool PhysicsWorld::touching(const Collider2D* a, const Collider2D* b) const {
  Key k = std::less<const Collider2D*>()(a, b) ? Key{a, b} : Key{b, a};
  return pairs_.count(k) > 0;
}

void PhysicsWorld::forEachTouching(const Collider2D* c, const std::function<void(Collider2D*)>& fn) const {
  for (const auto& [key, pair] : pairs_) {
    if (key.a == c && pair.b)
      fn(pair.b.get());
    else if (key.b == c && pair.a)
      fn(pair.a.get());
  }
}

// ---- Box2D callbacks: record only ----------------------------------------------------------------

bool PhysicsWorld::ShouldCollide(b2Fixture* fa, b2Fixture* fb) {
  Collider2D* a = colliderOf(fa);
  Collider2D* b = colliderOf(fb);
  if (!a || !b) return true;
  return system_.layersCollide(a->layer_, b->layer_);
}

void PhysicsWorld::BeginContact(b2Contact* contact) {
  Collider2D* ca = colliderOf(contact->GetFixtureA());
  Collider2D* cb = colliderOf(contact->GetFixtureB());
  if (!ca || !cb || ca == cb) return;
  Key key = keyOf(ca, cb);
  auto [it, fresh] = pairs_.try_emplace(key);
  Pair& pair = it->second;
  if (fresh) {
    pair.a = Ref<Collider2D>(const_cast<Collider2D*>(key.a));
    pair.b = Ref<Collider2D>(const_cast<Collider2D*>(key.b));
    pair.trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    pair.begun = stepIndex_;
  }
  pair.contacts.push_back(contact);
  if (pair.contacts.size() != 1) return;
  // The touch begins: capture now, with the velocities from before the impact.
  Event e{Phase::Enter, pair.trigger, pair.a, pair.b, {}, {}, 0};
  capture(pair, e);
  queue_.push_back(e);
}

void PhysicsWorld::EndContact(b2Contact* contact) {
  Collider2D* ca = colliderOf(contact->GetFixtureA());
  Collider2D* cb = colliderOf(contact->GetFixtureB());
  if (!ca || !cb || ca == cb) return;
  auto it = pairs_.find(keyOf(ca, cb));
  if (it == pairs_.end()) return;
  Pair& pair = it->second;
  std::erase(pair.contacts, contact);
  if (!pair.contacts.empty()) return;
  Event e{Phase::Exit, pair.trigger, pair.a, pair.b, {}, {}, 0};
  b2Body* ba = contact->GetFixtureA()->GetBody();
  b2Body* bb = contact->GetFixtureB()->GetBody();
  Vec2 rel = toVec(bb->GetLinearVelocity() - ba->GetLinearVelocity());
  e.relativeVelocity = ca == it->first.a ? rel : -rel;
  queue_.push_back(e);
  pairs_.erase(it);
}

void PhysicsWorld::SayGoodbye(b2Joint* joint) {
  // A body went and took its joints with it.
  if (auto* j = reinterpret_cast<Joint2D*>(joint->GetUserData().pointer)) {
    j->joint_ = nullptr;
    system_.jointsDirty_ = true;
  }
}

void PhysicsWorld::SayGoodbye(b2Fixture* fixture) {
  if (Collider2D* c = colliderOf(fixture)) std::erase(c->fixtures_, fixture);
}

// ---- delivery ----------------------------------------------------------------------------------

void PhysicsWorld::capture(const Pair& pair, Event& e) const {
  const Collider2D* a = pair.a.get();
  bool haveVelocity = false;
  for (b2Contact* c : pair.contacts) {
    bool flip = colliderOf(c->GetFixtureA()) != a;
    b2Body* ba = c->GetFixtureA()->GetBody();
    b2Body* bb = c->GetFixtureB()->GetBody();
    const b2Manifold* m = c->GetManifold();
    b2WorldManifold wm;
    if (m->pointCount > 0) c->GetWorldManifold(&wm);
    for (int i = 0; i < m->pointCount && e.pointCount < Collision2D::kMaxPoints; ++i) {
      ContactPoint2D& p = e.points[static_cast<size_t>(e.pointCount++)];
      p.point = toVec(wm.points[i]);
      p.normal = flip ? -toVec(wm.normal) : toVec(wm.normal);
      p.separation = wm.separations[i];
      p.normalImpulse = m->points[i].normalImpulse;
      p.tangentImpulse = m->points[i].tangentImpulse;
      if (!haveVelocity) {
        Vec2 rel = toVec(bb->GetLinearVelocityFromWorldPoint(wm.points[i]) -
                         ba->GetLinearVelocityFromWorldPoint(wm.points[i]));
        e.relativeVelocity = flip ? -rel : rel;
        haveVelocity = true;
      }
    }
    if (!haveVelocity) {
      Vec2 rel = toVec(bb->GetLinearVelocity() - ba->GetLinearVelocity());
      e.relativeVelocity = flip ? -rel : rel;
      haveVelocity = true;
    }
  }
}

namespace {
// Whether anything on either side of a touch listens to its stay messages: the colliders'
// objects and the objects of their bodies.
bool sideWantsStays(Collider2D* c) {
  if (!c) return false;
  if (c->gameObject()->wantsStayMessages()) return true;
  Rigidbody2D* body = c->attachedRigidbody();
  return body && body->gameObject() != c->gameObject() && body->gameObject()->wantsStayMessages();
}
}  // namespace

void PhysicsWorld::dispatchContacts() {
  delivering_.clear();
  delivering_.swap(queue_);
  // While no object listens for stay messages, the touches need not be looked at.
  if (GameObject::anyWantsStayMessages()) collectStays();
  // Everything is captured: callbacks may now change or destroy anything. Messages they cause
  // (a collider switched off ends its touches) are queued for the next step.
  for (size_t i = 0; i < delivering_.size(); ++i) deliver(delivering_[i]);
  delivering_.clear();
}

// Stay messages for touches that began before this step, unless both bodies sleep.
void PhysicsWorld::collectStays() {
  for (auto& [key, pair] : pairs_) {
    if (pair.begun == stepIndex_ || pair.contacts.empty() || !pair.a || !pair.b) continue;
    if (!sideWantsStays(pair.a.get()) && !sideWantsStays(pair.b.get())) continue;
    bool awake = false;
    for (b2Contact* c : pair.contacts)
      if (c->GetFixtureA()->GetBody()->IsAwake() || c->GetFixtureB()->GetBody()->IsAwake()) awake = true;
    if (!awake) continue;
    Event e{Phase::Stay, pair.trigger, pair.a, pair.b, {}, {}, 0};
    capture(pair, e);
    delivering_.push_back(e);
  }
}

void PhysicsWorld::deliver(const Event& e) {
  if (!e.a || !e.b) return;
  deliverSide(e, true);
  if (!e.a || !e.b) return;
  deliverSide(e, false);
}

namespace {

// Calls `hook` on every enabled component of `go` while `go` stays alive and active and both
// colliders exist. Inactive objects hear nothing, as their behaviours are asleep.
template <class Hook>
void callComponents(GameObject* go, const Ref<Collider2D>& self, const Ref<Collider2D>& other, Hook hook) {
  Ref<GameObject> keep(go);
  size_t n = go->components().size();
  for (size_t i = 0; i < n; ++i) {
    if (!keep || !self || !other || i >= go->components().size() || !go->activeInHierarchy()) return;
    Component* c = go->components()[i].get();
    if (c->isDestroyPending()) continue;
    if (c->isBehaviour() && !static_cast<Behaviour*>(c)->enabled()) continue;
    hook(*c);
  }
}

}  // namespace

void PhysicsWorld::deliverSide(const Event& e, bool sideA) {
  const Ref<Collider2D>& selfRef = sideA ? e.a : e.b;
  const Ref<Collider2D>& otherRef = sideA ? e.b : e.a;
  Collider2D* self = selfRef.get();
  Collider2D* other = otherRef.get();
  GameObject* first = self->gameObject();
  Rigidbody2D* ownBody = self->attachedRigidbody();
  GameObject* second = ownBody && ownBody->gameObject() != first ? ownBody->gameObject() : nullptr;
  Ref<GameObject> secondRef(second);

  if (e.trigger) {
    auto hook = [&](Component& c) {
      if (e.phase == Phase::Enter)
        c.onTriggerEnter2D(*other);
      else if (e.phase == Phase::Stay)
        c.onTriggerStay2D(*other);
      else
        c.onTriggerExit2D(*other);
    };
    callComponents(first, selfRef, otherRef, hook);
    if (secondRef) callComponents(second, selfRef, otherRef, hook);
    return;
  }

  Collision2D col;
  col.collider = other;
  col.otherCollider = self;
  col.rigidbody = other->attachedRigidbody();
  col.otherRigidbody = ownBody;
  col.gameObject = other->gameObject();
  col.transform = other->transform();
  col.relativeVelocity = sideA ? e.relativeVelocity : -e.relativeVelocity;
  col.pointCount = e.pointCount;
  for (int i = 0; i < e.pointCount; ++i) {
    col.points[static_cast<size_t>(i)] = e.points[static_cast<size_t>(i)];
    // Stored from a's view (towards b); each side sees the normal pointing at itself.
    if (!sideA)
      col.points[static_cast<size_t>(i)].normal = e.points[static_cast<size_t>(i)].normal;
    else
      col.points[static_cast<size_t>(i)].normal = -e.points[static_cast<size_t>(i)].normal;
  }
  auto hook = [&](Component& c) {
    if (e.phase == Phase::Enter)
      c.onCollisionEnter2D(col);
    else if (e.phase == Phase::Stay)
      c.onCollisionStay2D(col);
    else
      c.onCollisionExit2D(col);
  };
  callComponents(first, selfRef, otherRef, hook);
  if (secondRef) callComponents(second, selfRef, otherRef, hook);
}

}  // namespace gf
