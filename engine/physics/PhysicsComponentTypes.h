#pragma once
// Field tables of the physics components, for level files, the validator and debugging.
#include <nlohmann/json.hpp>

#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/serial/ComponentTypes.h"

namespace gf {

// Registers Rigidbody2D, the five colliders and the three joints. Safe to call more than once.
void registerPhysicsComponentTypes();

// A material written {"friction": f, "bounciness": b, "name": n}; a bad key or a negative value
// fails through `ctx`.
PhysicsMaterial2DPtr materialFromJson(const nlohmann::json& v, const FieldContext& ctx);

}  // namespace gf
