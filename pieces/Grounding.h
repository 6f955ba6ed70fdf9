#pragma once
// Whether touching `other` grounds a ball or a free object: the ground itself, or a ball or free
// object that is grounded already.
namespace gf {
class GameObject;
}

namespace glassfall {

bool groundsOnContact(const gf::GameObject& other);

}  // namespace glassfall
