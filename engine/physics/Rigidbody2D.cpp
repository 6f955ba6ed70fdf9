#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/GameObject.h"

namespace gf {

namespace {
b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }
Vec2 toVec(const b2Vec2& v) { return {v.x, v.y}; }
}  // namespace

Rigidbody2D::~Rigidbody2D() {
  if (PhysicsSystem* s = PhysicsSystem::current(); s && slot_ >= 0) s->bodyDisabled(this);
}

void Rigidbody2D::onEnable() { Physics2D::system().bodyEnabled(this); }

void Rigidbody2D::onDisable() {
  if (PhysicsSystem* s = PhysicsSystem::current()) s->bodyDisabled(this);
}

void Rigidbody2D::applyMassData() {
  if (!body_ || body_->GetType() != b2_dynamicBody) return;
  body_->ResetMassData();  // from the colliders' densities
  if (autoMass_) return;
  b2MassData md;
  body_->GetMassData(&md);
  float m = mass_ > 1e-4f ? mass_ : 1e-4f;
  if (md.mass > 0) {
    // Same shape of inertia, scaled to the requested mass.
    float arm = b2Dot(md.center, md.center);
    float central = (md.I - md.mass * arm) * (m / md.mass);
    md.I = central > 1e-9f ? central + m * arm : 0.0f;
  } else {
    md.center.SetZero();
    md.I = 0;
  }
  md.mass = m;
  body_->SetMassData(&md);
}

void Rigidbody2D::setBodyType(RigidbodyType2D type) {
  type_ = type;
  if (!body_) return;
  body_->SetType(static_cast<b2BodyType>(toB2Type()));
  applyMassData();
  body_->SetAwake(type != RigidbodyType2D::Static);
}

int Rigidbody2D::toB2Type() const {
  switch (type_) {
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: return b2_staticBody;
    default: return b2_dynamicBody;
  }
}

Vec2 Rigidbody2D::position() const { return body_ ? toVec(body_->GetPosition()) : transform()->position().xy(); }

// Game code may have moved the transform since the last step; a body call made before the next
// step (a rotation set in fixedUpdate, say) must start from there, not undo it.
void Rigidbody2D::pullMovedTransform() {
  if (!body_) return;
  Transform& t = *transform();
  if (t.changeStamp() == stamp_) return;
  stamp_ = t.changeStamp();
  Vec2 p = t.position().xy();
  body_->SetTransform(toB2(p), t.rotation() * kDeg2Rad);
  if (type_ != RigidbodyType2D::Static) body_->SetAwake(true);
  frozenPosition_ = p;
}

void Rigidbody2D::setPosition(Vec2 p) {
  pullMovedTransform();
  frozenPosition_ = p;
  if (!body_) {
    transform()->setPosition({p, transform()->position().z});
    return;
  }
  body_->SetTransform(toB2(p), body_->GetAngle());
  body_->SetAwake(type_ != RigidbodyType2D::Static);
  transform()->setWorldPoseFromPhysics(p, body_->GetAngle() * kRad2Deg);
}

float Rigidbody2D::rotation() const { return body_ ? body_->GetAngle() * kRad2Deg : transform()->rotation(); }

void Rigidbody2D::setRotation(float degrees) {
  pullMovedTransform();
  if (!body_) {
    transform()->setRotation(degrees);
    return;
  }
  body_->SetTransform(body_->GetPosition(), degrees * kDeg2Rad);
  body_->SetAwake(type_ != RigidbodyType2D::Static);
  transform()->setWorldPoseFromPhysics(toVec(body_->GetPosition()), degrees);
}

void Rigidbody2D::movePosition(Vec2 target) {
  moving_ = true;
  moveTarget_ = target;
}

void Rigidbody2D::moveRotation(float degrees) {
  turning_ = true;
  turnTarget_ = degrees * kDeg2Rad;
}

Vec2 Rigidbody2D::velocity() const { return body_ ? toVec(body_->GetLinearVelocity()) : pendingVelocity_; }

void Rigidbody2D::setVelocity(Vec2 v) {
  if (!body_) {
    pendingVelocity_ = v;
    return;
  }
  if (type_ == RigidbodyType2D::Static) return;
  body_->SetLinearVelocity(toB2(v));
  if (v.sqrLength() > 0) body_->SetAwake(true);
}

float Rigidbody2D::angularVelocity() const {
  return (body_ ? body_->GetAngularVelocity() : pendingAngular_) * kRad2Deg;
}

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
  float w = degreesPerSecond * kDeg2Rad;
  if (!body_) {
    pendingAngular_ = w;
    return;
  }
  if (type_ == RigidbodyType2D::Static) return;
  body_->SetAngularVelocity(w);
  if (w != 0) body_->SetAwake(true);
}

Vec2 Rigidbody2D::getPointVelocity(Vec2 worldPoint) const {
  return body_ ? toVec(body_->GetLinearVelocityFromWorldPoint(toB2(worldPoint))) : pendingVelocity_;
}

void Rigidbody2D::setMass(float mass) {
  mass_ = mass;
  applyMassData();
}

void Rigidbody2D::setUseAutoMass(bool on) {
  autoMass_ = on;
  applyMassData();
}

float Rigidbody2D::inertia() const {
  return body_ ? body_->GetInertia() - body_->GetMass() * b2Dot(body_->GetLocalCenter(), body_->GetLocalCenter())
               : 0.0f;
}

Vec2 Rigidbody2D::worldCenterOfMass() const {
  return body_ ? toVec(body_->GetWorldCenter()) : transform()->position().xy();
}

void Rigidbody2D::setGravityScale(float s) {
  gravityScale_ = s;
  if (body_) {
    body_->SetGravityScale(s);
    if (type_ == RigidbodyType2D::Dynamic) body_->SetAwake(true);
  }
}

void Rigidbody2D::setDrag(float d) {
  drag_ = d;
  if (body_) body_->SetLinearDamping(d);
}

void Rigidbody2D::setAngularDrag(float d) {
  angularDrag_ = d;
  if (body_) body_->SetAngularDamping(d);
}

void Rigidbody2D::setConstraints(int flags) {
  constraints_ = flags & RigidbodyConstraints2D::FreezeAll;
  frozenPosition_ = position();
  if (!body_) return;
  body_->SetFixedRotation(freezeRotation());  // resets mass data
  applyMassData();
}

void Rigidbody2D::setFreezeRotation(bool on) {
  setConstraints(on ? (constraints_ | RigidbodyConstraints2D::FreezeRotation)
                    : (constraints_ & ~RigidbodyConstraints2D::FreezeRotation));
}

void Rigidbody2D::setSimulated(bool on) {
  simulated_ = on;
  if (body_) body_->SetEnabled(on);
}

void Rigidbody2D::setCollisionDetectionMode(CollisionDetectionMode2D mode) {
  detection_ = mode;
  if (body_) body_->SetBullet(mode == CollisionDetectionMode2D::Continuous);
}

void Rigidbody2D::setSharedMaterial(PhysicsMaterial2DPtr m) {
  material_ = std::move(m);  // attached colliders pick it up before the next step
}

void Rigidbody2D::addForce(Vec2 force, ForceMode2D mode) {
  if (!body_ || type_ != RigidbodyType2D::Dynamic) return;
  if (mode == ForceMode2D::Impulse)
    body_->ApplyLinearImpulseToCenter(toB2(force), true);
  else
    body_->ApplyForceToCenter(toB2(force), true);
}

void Rigidbody2D::addForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode) {
  if (!body_ || type_ != RigidbodyType2D::Dynamic) return;
  if (mode == ForceMode2D::Impulse)
    body_->ApplyLinearImpulse(toB2(force), toB2(worldPoint), true);
  else
    body_->ApplyForce(toB2(force), toB2(worldPoint), true);
}

void Rigidbody2D::addRelativeForce(Vec2 localForce, ForceMode2D mode) {
  if (!body_) return;
  addForce(toVec(body_->GetWorldVector(toB2(localForce))), mode);
}

void Rigidbody2D::addTorque(float torque, ForceMode2D mode) {
  if (!body_ || type_ != RigidbodyType2D::Dynamic) return;
  if (mode == ForceMode2D::Impulse)
    body_->ApplyAngularImpulse(torque, true);
  else
    body_->ApplyTorque(torque, true);
}

bool Rigidbody2D::isSleeping() const { return body_ ? !body_->IsAwake() : false; }

void Rigidbody2D::wakeUp() {
  if (body_) body_->SetAwake(true);
}

void Rigidbody2D::sleep() {
  if (body_) body_->SetAwake(false);
}

std::vector<Collider2D*> Rigidbody2D::attachedColliders() const { return colliders_; }

}  // namespace gf
