#include "engine/physics/PhysicsSystem.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/ShapeBuilder.h"
#include "engine/scene/GameObject.h"

namespace gf {

PhysicsSystem* PhysicsSystem::current_ = nullptr;

namespace {

b2BodyType toB2(RigidbodyType2D t) {
  switch (t) {
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: return b2_staticBody;
    default: return b2_dynamicBody;
  }
}

// Collider space to the space of a body standing at `body`'s world pose (bodies carry no scale).
Affine2 colliderToBody(const Transform& collider, const Transform& body) {
  return Affine2::trs(body.position().xy(), body.rotation(), {1, 1}).inverse() * collider.localToWorld();
}

bool nearlySame(const Affine2& x, const Affine2& y) {
  const float e = 1e-5f;
  return std::fabs(x.a - y.a) < e && std::fabs(x.b - y.b) < e && std::fabs(x.c - y.c) < e && std::fabs(x.d - y.d) < e &&
         std::fabs(x.tx - y.tx) < e && std::fabs(x.ty - y.ty) < e;
}

}  // namespace

template <class T>
void PhysicsSystem::addTo(std::vector<T*>& list, T* item) {
  item->slot_ = static_cast<int>(list.size());
  list.push_back(item);
}

template <class T>
void PhysicsSystem::removeFrom(std::vector<T*>& list, T* item) {
  int s = item->slot_;
  if (s < 0 || static_cast<size_t>(s) >= list.size() || list[static_cast<size_t>(s)] != item) return;
  list[static_cast<size_t>(s)] = list.back();
  list[static_cast<size_t>(s)]->slot_ = s;
  list.pop_back();
  item->slot_ = -1;
}

PhysicsSystem::PhysicsSystem() {
  masks_.fill(0xffffffffu);
  current_ = this;
  if (Engine* e = Engine::instance()) {
    unloaded_ = e->scenes().sceneUnloaded.subscribe([this](Scene& s) { onSceneUnloaded(s); });
    loaded_ = e->scenes().sceneLoaded.subscribe([this](Scene&) { retireStaleWorlds(); });
  }
}

PhysicsSystem::~PhysicsSystem() {
  // The engine destroys objects before systems; whatever is left only loses its Box2D side.
  while (!worlds_.empty()) dropWorld(worlds_.back().get());
  for (auto* rb : bodies_) rb->slot_ = -1;
  for (auto* c : colliders_) {
    c->slot_ = -1;
    c->registered_ = false;
  }
  for (auto* j : joints_) j->slot_ = -1;
  if (current_ == this) current_ = nullptr;
}

PhysicsSystem* PhysicsSystem::current() { return current_; }

void PhysicsSystem::setGravity(Vec2 g) {
  gravity_ = g;
  for (auto& w : worlds_) w->box2d().SetGravity({g.x, g.y});
}

void PhysicsSystem::ignoreLayerCollision(int a, int b, bool ignore) {
  a = layerIndex(a);
  b = layerIndex(b);
  uint32_t before = masks_[a];
  if (ignore) {
    masks_[a] &= ~(1u << b);
    masks_[b] &= ~(1u << a);
  } else {
    masks_[a] |= 1u << b;
    masks_[b] |= 1u << a;
  }
  if (masks_[a] != before) refilterAll();
}

bool PhysicsSystem::getIgnoreLayerCollision(int a, int b) const { return !layersCollide(a, b); }

void PhysicsSystem::refilterAll() {
  for (Collider2D* c : colliders_)
    for (b2Fixture* f : c->fixtures_) f->Refilter();
}

// ---- worlds ------------------------------------------------------------------------------------

PhysicsWorld* PhysicsSystem::findWorld(const Scene* scene) const {
  for (auto& w : worlds_)
    if (w->scene() == scene) return w.get();
  return nullptr;
}

PhysicsWorld& PhysicsSystem::activeWorld() {
  Scene* s = &Engine::get().scenes().activeScene();
  if (PhysicsWorld* w = findWorld(s)) return *w;
  worlds_.push_back(std::make_unique<PhysicsWorld>(*this, s, gravity_));
  return *worlds_.back();
}

PhysicsWorld& PhysicsSystem::worldFor(const GameObject& object) {
  Scene* s = object.scene();
  if (!s || s->isPersistent()) return activeWorld();
  if (PhysicsWorld* w = findWorld(s)) return *w;
  worlds_.push_back(std::make_unique<PhysicsWorld>(*this, s, gravity_));
  return *worlds_.back();
}

void PhysicsSystem::onSceneUnloaded(Scene& scene) {
  if (PhysicsWorld* w = findWorld(&scene)) dropWorld(w);
}

void PhysicsSystem::retireStaleWorlds() {
  // Only the active scene keeps a world; persistent objects move into it before the next step.
  Scene* active = &Engine::get().scenes().activeScene();
  for (size_t i = worlds_.size(); i-- > 0;)
    if (worlds_[i]->scene() != active) dropWorld(worlds_[i].get());
}

void PhysicsSystem::dropWorld(PhysicsWorld* world) {
  for (Rigidbody2D* rb : bodies_)
    if (rb->world_ == world) {
      rb->body_ = nullptr;
      rb->world_ = nullptr;
      rb->colliders_.clear();
    }
  for (Collider2D* c : colliders_)
    if (c->world_ == world) {
      c->fixtures_.clear();
      c->ownBody_ = nullptr;
      c->rigidbody_ = nullptr;
      c->world_ = nullptr;
    }
  for (Joint2D* j : joints_)
    if (j->world_ == world) {
      j->joint_ = nullptr;
      j->world_ = nullptr;
    }
  std::erase_if(worlds_, [world](const std::unique_ptr<PhysicsWorld>& w) { return w.get() == world; });
  structureDirty_ = jointsDirty_ = bodyOrderDirty_ = true;
}

void PhysicsSystem::wakeNeighbours(b2Body* body) {
  // Box2D leaves sleeping bodies in place when their support goes; wake them so they fall.
  for (b2ContactEdge* ce = body->GetContactList(); ce; ce = ce->next) ce->other->SetAwake(true);
  for (b2JointEdge* je = body->GetJointList(); je; je = je->next) je->other->SetAwake(true);
}

// ---- bodies ------------------------------------------------------------------------------------

void PhysicsSystem::bodyEnabled(Rigidbody2D* rb) {
  if (rb->slot_ >= 0) return;
  addTo(bodies_, rb);
  bodyOrderDirty_ = true;
  createBody(rb);
}

void PhysicsSystem::bodyDisabled(Rigidbody2D* rb) {
  removeFrom(bodies_, rb);
  bodyOrderDirty_ = true;
  destroyBody(rb, true);
}

void PhysicsSystem::createBody(Rigidbody2D* rb) {
  if (rb->body_) return;
  PhysicsWorld& w = worldFor(*rb->gameObject());
  Transform& t = *rb->transform();
  Vec2 p = t.position().xy();
  b2BodyDef d;
  d.type = toB2(rb->type_);
  d.position = {p.x, p.y};
  d.angle = t.rotation() * kDeg2Rad;
  d.linearVelocity = {rb->pendingVelocity_.x, rb->pendingVelocity_.y};
  d.angularVelocity = rb->pendingAngular_;
  d.linearDamping = rb->drag_;
  d.angularDamping = rb->angularDrag_;
  d.gravityScale = rb->gravityScale_;
  d.fixedRotation = rb->freezeRotation();
  d.bullet = rb->detection_ == CollisionDetectionMode2D::Continuous;
  d.enabled = rb->simulated_;
  d.userData.pointer = reinterpret_cast<uintptr_t>(rb);
  rb->body_ = w.box2d().CreateBody(&d);
  rb->world_ = &w;
  rb->stamp_ = t.changeStamp();
  rb->frozenPosition_ = p;
  rb->pendingVelocity_ = {};
  rb->pendingAngular_ = 0;
  // Colliders of the subtree that this body now owns move onto it.
  for (Collider2D* c : rb->gameObject()->getComponentsInChildren<Collider2D>(true)) {
    if (!c->registered_ || c->rigidbody_ == rb) continue;
    if (owningBody(c) != rb) continue;
    detach(c);
    attach(c);
  }
  rb->applyMassData();
  bodyOrderDirty_ = true;
  jointsDirty_ = true;
}

void PhysicsSystem::destroyBody(Rigidbody2D* rb, bool reattach) {
  if (!rb->body_) return;
  auto cols = rb->colliders_;
  for (Collider2D* c : cols) detach(c);
  wakeNeighbours(rb->body_);
  rb->world_->box2d().DestroyBody(rb->body_);  // its joints say goodbye
  rb->body_ = nullptr;
  rb->world_ = nullptr;
  rb->colliders_.clear();
  bodyOrderDirty_ = true;
  if (!reattach) return;
  for (Collider2D* c : cols) {
    GameObject* go = c->gameObject();
    if (c->registered_ && go->activeInHierarchy() && !go->isDestroyPending() && !c->isDestroyPending()) attach(c);
  }
}

// ---- colliders ---------------------------------------------------------------------------------

Rigidbody2D* PhysicsSystem::owningBody(const Collider2D* c) const {
  for (GameObject* g = c->gameObject(); g; g = g->parentObject())
    for (Rigidbody2D* rb : g->getComponents<Rigidbody2D>())
      if (rb->slot_ >= 0) return rb;
  return nullptr;
}

void PhysicsSystem::colliderEnabled(Collider2D* c) {
  if (c->registered_) return;
  addTo(colliders_, c);
  c->registered_ = true;
  attach(c);
}

void PhysicsSystem::colliderDisabled(Collider2D* c) {
  detach(c);
  removeFrom(colliders_, c);
  c->registered_ = false;
}

void PhysicsSystem::attach(Collider2D* c) {
  if (c->ownBody_ || c->rigidbody_) return;
  Rigidbody2D* rb = owningBody(c);
  if (rb && !rb->body_) {
    structureDirty_ = true;  // its body comes with the next step
    return;
  }
  Transform& ct = *c->transform();
  c->layer_ = c->gameObject()->layer;
  b2Body* body;
  Affine2 map;
  if (rb) {
    body = rb->body_;
    c->rigidbody_ = rb;
    c->world_ = rb->world_;
    rb->colliders_.push_back(c);
    map = colliderToBody(ct, *rb->transform());
  } else {
    PhysicsWorld& w = worldFor(*c->gameObject());
    Vec2 p = ct.position().xy();
    b2BodyDef d;
    d.type = b2_staticBody;
    d.position = {p.x, p.y};
    d.angle = ct.rotation() * kDeg2Rad;
    body = w.box2d().CreateBody(&d);
    c->ownBody_ = body;
    c->world_ = &w;
    map = colliderToBody(ct, ct);
  }
  c->builtMap_ = map;
  c->stamp_ = ct.changeStamp();
  b2FixtureDef def;
  def.friction = c->builtFriction_ = c->friction();
  def.restitution = c->builtBounciness_ = c->bounciness();
  def.density = c->density_;
  def.isSensor = c->trigger_;
  def.userData.pointer = reinterpret_cast<uintptr_t>(c);
  ShapeBuilder builder(body, def, map, c->fixtures_);
  c->addShapes(builder);
  if (rb) {
    rb->applyMassData();
    body->SetAwake(true);
  }
}

void PhysicsSystem::detach(Collider2D* c) {
  if (c->ownBody_) {
    wakeNeighbours(c->ownBody_);
    c->world_->box2d().DestroyBody(c->ownBody_);
    c->ownBody_ = nullptr;
  } else if (Rigidbody2D* rb = c->rigidbody_) {
    if (b2Body* body = rb->body_) {
      for (b2ContactEdge* ce = body->GetContactList(); ce; ce = ce->next)
        if (ce->contact->GetFixtureA()->GetUserData().pointer == reinterpret_cast<uintptr_t>(c) ||
            ce->contact->GetFixtureB()->GetUserData().pointer == reinterpret_cast<uintptr_t>(c))
          ce->other->SetAwake(true);
      auto fixtures = c->fixtures_;
      for (b2Fixture* f : fixtures) body->DestroyFixture(f);
      body->SetAwake(true);
    }
    std::erase(rb->colliders_, c);
    rb->applyMassData();
  }
  c->fixtures_.clear();
  c->rigidbody_ = nullptr;
  c->world_ = nullptr;
}

void PhysicsSystem::rebuild(Collider2D* c) {
  if (!c->registered_) return;
  detach(c);
  attach(c);
}

void PhysicsSystem::applyMaterial(Collider2D* c) {
  float f = c->friction(), b = c->bounciness();
  c->builtFriction_ = f;
  c->builtBounciness_ = b;
  for (b2Fixture* fx : c->fixtures_) {
    fx->SetFriction(f);
    fx->SetRestitution(b);
  }
  if (c->fixtures_.empty()) return;
  // Touches in progress keep their mixed values unless told.
  b2Body* body = c->fixtures_.front()->GetBody();
  auto mine = reinterpret_cast<uintptr_t>(c);
  for (b2ContactEdge* ce = body->GetContactList(); ce; ce = ce->next) {
    b2Contact* k = ce->contact;
    if (k->GetFixtureA()->GetUserData().pointer == mine || k->GetFixtureB()->GetUserData().pointer == mine) {
      k->ResetFriction();
      k->ResetRestitution();
    }
  }
}

// ---- joints ------------------------------------------------------------------------------------

void PhysicsSystem::jointEnabled(Joint2D* j) {
  if (j->slot_ >= 0) return;
  addTo(joints_, j);
  jointsDirty_ = true;
}

void PhysicsSystem::jointDisabled(Joint2D* j) {
  destroyJoint(j);
  removeFrom(joints_, j);
}

void PhysicsSystem::buildJoint(Joint2D* j) {
  if (j->joint_ || j->broken_ || j->slot_ < 0) return;
  Rigidbody2D* own = j->attachedRigidbody();
  if (!own || !own->body_) return;
  b2Body* other;
  if (j->connected_.token()) {
    Rigidbody2D* cb = j->connected_.get();
    // A connected body that is gone leaves the joint slack, never pinned to the world.
    if (!cb || !cb->body_ || cb == own || cb->world_ != own->world_) return;
    other = cb->body_;
  } else {
    other = own->world_->ground();
  }
  b2Joint* bj = j->create(own->world_->box2d(), own->body_, other);
  if (!bj) return;
  bj->GetUserData().pointer = reinterpret_cast<uintptr_t>(j);
  j->joint_ = bj;
  j->world_ = own->world_;
}

void PhysicsSystem::destroyJoint(Joint2D* j) {
  if (j->joint_ && j->world_) j->world_->box2d().DestroyJoint(j->joint_);
  j->joint_ = nullptr;
  j->world_ = nullptr;
}

// ---- the step ----------------------------------------------------------------------------------

void PhysicsSystem::resolvePending() {
  if (structureDirty_) {
    structureDirty_ = false;
    for (size_t i = 0; i < bodies_.size(); ++i)
      if (!bodies_[i]->body_) createBody(bodies_[i]);
    for (size_t i = 0; i < colliders_.size(); ++i) {
      Collider2D* c = colliders_[i];
      if (!c->ownBody_ && !c->rigidbody_) attach(c);
    }
    jointsDirty_ = true;
  }
  if (jointsDirty_) {
    jointsDirty_ = false;
    for (size_t i = 0; i < joints_.size(); ++i) buildJoint(joints_[i]);
  }
}

void PhysicsSystem::preStep(float dt) {
  // Bodies whose transform game code moved jump to it.
  for (Rigidbody2D* rb : bodies_) {
    b2Body* body = rb->body_;
    if (!body) continue;
    Transform& t = rb->gameObject()->transform();
    if (t.changeStamp() != rb->stamp_) {
      rb->stamp_ = t.changeStamp();
      Vec2 p = t.position().xy();
      float a = t.rotation() * kDeg2Rad;
      b2Vec2 bp = body->GetPosition();
      if (std::fabs(bp.x - p.x) > 1e-6f || std::fabs(bp.y - p.y) > 1e-6f || std::fabs(body->GetAngle() - a) > 1e-6f) {
        body->SetTransform({p.x, p.y}, a);
        if (body->GetType() == b2_staticBody)
          wakeNeighbours(body);
        else
          body->SetAwake(true);
        rb->frozenPosition_ = p;
      }
    }
    if (rb->moving_ || rb->turning_) {
      b2Vec2 v = body->GetLinearVelocity();
      rb->velocityBeforeMove_ = {v.x, v.y};
      rb->angularBeforeMove_ = body->GetAngularVelocity();
      if (rb->moving_) {
        b2Vec2 d = b2Vec2(rb->moveTarget_.x, rb->moveTarget_.y) - body->GetPosition();
        body->SetLinearVelocity((1.0f / dt) * d);
      }
      if (rb->turning_) body->SetAngularVelocity((rb->turnTarget_ - body->GetAngle()) / dt);
      body->SetAwake(true);
    }
  }
  resolvePending();
  // Late changes of colliders: layer, material, and geometry moved or scaled by game code.
  for (size_t i = 0; i < colliders_.size(); ++i) {
    Collider2D* c = colliders_[i];
    if (!c->ownBody_ && !c->rigidbody_) continue;
    GameObject& go = *c->gameObject();
    if (go.layer != c->layer_) {
      c->layer_ = go.layer;
      for (b2Fixture* f : c->fixtures_) f->Refilter();
    }
    Transform& t = go.transform();
    if (t.changeStamp() != c->stamp_) {
      c->stamp_ = t.changeStamp();
      if (c->ownBody_) {
        Vec2 p = t.position().xy();
        float a = t.rotation() * kDeg2Rad;
        b2Vec2 bp = c->ownBody_->GetPosition();
        if (std::fabs(bp.x - p.x) > 1e-6f || std::fabs(bp.y - p.y) > 1e-6f ||
            std::fabs(c->ownBody_->GetAngle() - a) > 1e-6f) {
          wakeNeighbours(c->ownBody_);
          c->ownBody_->SetTransform({p.x, p.y}, a);
        }
        if (!nearlySame(colliderToBody(t, t), c->builtMap_)) rebuild(c);
      } else if (!nearlySame(colliderToBody(t, *c->rigidbody_->transform()), c->builtMap_)) {
        rebuild(c);
      }
    }
    const PhysicsMaterial2D& m = c->material();
    if (m.friction != c->builtFriction_ || m.bounciness != c->builtBounciness_) applyMaterial(c);
  }
}

void PhysicsSystem::postStep(float dt) {
  breakOverstrainedJoints(dt);
  if (bodyOrderDirty_) sortBodies();
  // One pass, parents first: a body moved to a target gets its own velocity back, a frozen axis
  // goes back to its place, then the transform follows the body (a body under a moving body is
  // rewritten even asleep). Each body's fix-ups touch only itself, so doing them body by body
  // ends as doing all of them first.
  for (Rigidbody2D* rb : bodies_) {
    b2Body* body = rb->body_;
    if (!body) continue;
    if (rb->moving_ || rb->turning_) {
      body->SetLinearVelocity({rb->velocityBeforeMove_.x, rb->velocityBeforeMove_.y});
      body->SetAngularVelocity(rb->angularBeforeMove_);
      rb->moving_ = rb->turning_ = false;
    }
    if (body->GetType() == b2_staticBody) continue;
    if (int frozen = rb->constraints_ & RigidbodyConstraints2D::FreezePosition) {
      b2Vec2 p = body->GetPosition(), v = body->GetLinearVelocity();
      if (frozen & RigidbodyConstraints2D::FreezePositionX) p.x = rb->frozenPosition_.x, v.x = 0;
      if (frozen & RigidbodyConstraints2D::FreezePositionY) p.y = rb->frozenPosition_.y, v.y = 0;
      body->SetTransform(p, body->GetAngle());
      body->SetLinearVelocity(v);
    }
    if (!body->IsEnabled() || (!body->IsAwake() && !rb->bodyAncestor_)) continue;
    const b2Vec2& p = body->GetPosition();
    rb->gameObject()->transform().setWorldPoseFromPhysics({p.x, p.y}, body->GetAngle() * kRad2Deg);
  }
}

// Joints pulled beyond their strength break. Breaking wakes the two bodies, which only decides
// whether their poses are copied to their transforms, so it comes before that.
void PhysicsSystem::breakOverstrainedJoints(float dt) {
  float invDt = dt > 0 ? 1.0f / dt : 0.0f;
  for (size_t i = 0; i < joints_.size(); ++i) {
    Joint2D* j = joints_[i];
    if (!j->joint_) continue;
    bool overForce = std::isfinite(j->breakForce) && j->joint_->GetReactionForce(invDt).Length() > j->breakForce;
    bool overTorque = std::isfinite(j->breakTorque) && std::fabs(j->joint_->GetReactionTorque(invDt)) > j->breakTorque;
    if (overForce || overTorque) {
      destroyJoint(j);
      j->broken_ = true;
      destroy(j);
    }
  }
}

// Parents before children, so that a child body's transform is set under its parent's new pose.
void PhysicsSystem::sortBodies() {
  bodyOrderDirty_ = false;
  for (Rigidbody2D* rb : bodies_) {
    rb->depth_ = 0;
    rb->bodyAncestor_ = false;
    for (GameObject* g = rb->gameObject()->parentObject(); g; g = g->parentObject()) {
      ++rb->depth_;
      if (auto* prb = g->getComponent<Rigidbody2D>(); prb && prb->slot_ >= 0) rb->bodyAncestor_ = true;
    }
  }
  std::stable_sort(bodies_.begin(), bodies_.end(),
                   [](const Rigidbody2D* x, const Rigidbody2D* y) { return x->depth_ < y->depth_; });
  for (size_t i = 0; i < bodies_.size(); ++i) bodies_[i]->slot_ = static_cast<int>(i);
}

void PhysicsSystem::step(float dt) {
  if (inStep_) return;
  inStep_ = true;
  preStep(dt);
  for (auto& w : worlds_) w->step(dt, velocityIterations, positionIterations);
  ++steps_;
  postStep(dt);
  inStep_ = false;
  // Callbacks run with the world unlocked; a world they add waits for the next step.
  size_t n = worlds_.size();
  for (size_t i = 0; i < n && i < worlds_.size(); ++i) worlds_[i]->dispatchContacts();
}

}  // namespace gf
