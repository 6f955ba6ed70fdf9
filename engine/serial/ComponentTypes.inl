// Template parts of ComponentTypes.h.
#include <type_traits>

#include "engine/scene/GameObject.h"

namespace gf {

namespace detail {

template <class M>
struct FieldKind;
template <> struct FieldKind<bool> { static constexpr FieldType type = FieldType::Bool; };
template <> struct FieldKind<int> { static constexpr FieldType type = FieldType::Int; };
template <> struct FieldKind<float> { static constexpr FieldType type = FieldType::Float; };
template <> struct FieldKind<std::string> { static constexpr FieldType type = FieldType::String; };
template <> struct FieldKind<Vec2> { static constexpr FieldType type = FieldType::Vec2; };
template <> struct FieldKind<Vec3> { static constexpr FieldType type = FieldType::Vec3; };
template <> struct FieldKind<Color> { static constexpr FieldType type = FieldType::Color; };
template <> struct FieldKind<Ref<GameObject>> { static constexpr FieldType type = FieldType::ObjectRef; };
template <> struct FieldKind<std::vector<Ref<GameObject>>> { static constexpr FieldType type = FieldType::ObjectRefList; };
template <> struct FieldKind<std::vector<float>> { static constexpr FieldType type = FieldType::FloatList; };
template <> struct FieldKind<std::vector<Vec2>> { static constexpr FieldType type = FieldType::PointList; };

GameObject* resolveObject(const nlohmann::json& v, const FieldContext& ctx);

template <class M>
void assign(M& member, const nlohmann::json& v, const FieldContext& ctx) {
  if constexpr (std::is_same_v<M, Vec2>) member = jsonVec2(v);
  else if constexpr (std::is_same_v<M, Vec3>) member = jsonVec3(v);
  else if constexpr (std::is_same_v<M, Color>) member = jsonColor(v);
  else if constexpr (std::is_same_v<M, std::vector<Vec2>>) member = jsonPoints(v);
  else if constexpr (std::is_same_v<M, Ref<GameObject>>) member = Ref<GameObject>(resolveObject(v, ctx));
  else if constexpr (std::is_same_v<M, std::vector<Ref<GameObject>>>) {
    member.clear();
    for (const auto& e : v) member.push_back(Ref<GameObject>(resolveObject(e, ctx)));
  } else member = v.get<M>();
}

template <class M>
nlohmann::json readBack(const M& member) {
  if constexpr (std::is_same_v<M, Vec2>) return nlohmann::json::array({member.x, member.y});
  else if constexpr (std::is_same_v<M, Vec3>) return nlohmann::json::array({member.x, member.y, member.z});
  else if constexpr (std::is_same_v<M, Color>) return nlohmann::json::array({member.r, member.g, member.b, member.a});
  else if constexpr (std::is_same_v<M, std::vector<Vec2>>) {
    auto a = nlohmann::json::array();
    for (const auto& p : member) a.push_back({p.x, p.y});
    return a;
  } else if constexpr (std::is_same_v<M, Ref<GameObject>>) return member ? nlohmann::json(member->name) : nlohmann::json();
  else if constexpr (std::is_same_v<M, std::vector<Ref<GameObject>>>) {
    auto a = nlohmann::json::array();
    for (const auto& r : member) a.push_back(r ? nlohmann::json(r->name) : nlohmann::json());
    return a;
  } else return nlohmann::json(member);
}

}  // namespace detail

template <class T>
ComponentTypeBuilder<T>::ComponentTypeBuilder(std::string name) {
  type_.name = std::move(name);
  type_.add = [](GameObject& go) -> Component* { return go.addComponent<T>(); };
  type_.find = [](GameObject& go) -> Component* { return go.getComponent<T>(); };
}

template <class T>
template <class M, class Owner>
ComponentTypeBuilder<T>& ComponentTypeBuilder<T>::field(const std::string& name, M Owner::*member) {
  static_assert(std::is_base_of_v<Owner, T>, "the member belongs to another type");
  FieldInfo f;
  f.name = name;
  f.type = detail::FieldKind<M>::type;
  f.apply = [member](Component& c, const nlohmann::json& v, const FieldContext& ctx) {
    detail::assign(static_cast<T&>(c).*member, v, ctx);
  };
  f.read = [member](const Component& c) { return detail::readBack(static_cast<const T&>(c).*member); };
  type_.fields.push_back(std::move(f));
  return *this;
}

template <class T>
ComponentTypeBuilder<T>& ComponentTypeBuilder<T>::custom(
    const std::string& name, FieldType type, std::function<void(T&, const nlohmann::json&, const FieldContext&)> apply) {
  FieldInfo f;
  f.name = name;
  f.type = type;
  f.apply = [apply](Component& c, const nlohmann::json& v, const FieldContext& ctx) { apply(static_cast<T&>(c), v, ctx); };
  type_.fields.push_back(std::move(f));
  return *this;
}

template <class T>
ComponentTypeBuilder<T>& ComponentTypeBuilder<T>::range(double lo, double hi) {
  if (!type_.fields.empty()) {
    type_.fields.back().lo = lo;
    type_.fields.back().hi = hi;
  }
  return *this;
}

template <class T>
ComponentTypeBuilder<T>& ComponentTypeBuilder<T>::maxItems(size_t n) {
  if (!type_.fields.empty()) type_.fields.back().maxItems = n;
  return *this;
}

}  // namespace gf
