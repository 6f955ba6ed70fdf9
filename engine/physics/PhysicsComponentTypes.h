#pragma once
// Field tables of the physics components, for level files, the validator and debugging.
namespace gf {

// Registers Rigidbody2D, the five colliders and the three joints. Safe to call more than once.
void registerPhysicsComponentTypes();

}  // namespace gf
