#include "engine/core/Object.h"

namespace gf {

namespace {
uint64_t nextId = 1;
}

Object::Object() : id_(nextId++), token_(std::make_shared<LifeToken>()) { token_->object = this; }

Object::~Object() { token_->object = nullptr; }

}  // namespace gf
