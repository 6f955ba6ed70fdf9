#pragma once
// dynamic_cast<T*> for the engine's hot lookups (components by type, systems by type), with the
// answer for each dynamic type worked out once: where its T part lies, or that it has none. A
// miss of dynamic_cast walks the class tree comparing type names; a scene asks the same few
// questions of the same few types every frame.
//
//   if (auto* body = gf::typeCast<Rigidbody2D>(component)) ...
#include <cstddef>
#include <type_traits>
#include <typeinfo>

namespace gf {

template <class T, class Base>
T* typeCast(Base* object) {
  static_assert(std::is_polymorphic_v<Base>, "typeCast needs a polymorphic base");
  if (!object) return nullptr;
  using Bytes = std::conditional_t<std::is_const_v<Base>, const char, char>;
  constexpr std::ptrdiff_t kNone = PTRDIFF_MIN;
  // The dynamic types met so far and where their T part lies, for each T and thread. Plain
  // data, so it is there from the start to the very end of the thread (destructors of static
  // objects still look up components).
  struct Known {
    const std::type_info* type;
    std::ptrdiff_t offset;
  };
  constexpr int kCapacity = 64;
  thread_local Known known[kCapacity];
  thread_local int count = 0;
  const std::type_info* type = &typeid(*object);
  for (int i = 0; i < count; ++i)
    if (known[i].type == type)
      return known[i].offset == kNone ? nullptr
                                      : reinterpret_cast<T*>(reinterpret_cast<Bytes*>(object) + known[i].offset);
  T* cast = dynamic_cast<T*>(object);
  if (count < kCapacity)
    known[count++] = {type, cast ? reinterpret_cast<Bytes*>(cast) - reinterpret_cast<Bytes*>(object) : kNone};
  return cast;
}

}  // namespace gf
