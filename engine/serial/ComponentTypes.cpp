#include "engine/serial/ComponentTypes.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>

namespace gf {

namespace {
std::map<std::string, ComponentType>& registry() {
  static std::map<std::string, ComponentType> types;
  return types;
}

bool isNumberArray(const nlohmann::json& v, size_t n) {
  return v.is_array() && v.size() == n && std::all_of(v.begin(), v.end(), [](const auto& e) { return e.is_number(); });
}

double numberOf(const nlohmann::json& v) {
  if (v.is_number_unsigned()) return static_cast<double>(v.get<std::uint64_t>());
  if (v.is_number_integer()) return static_cast<double>(v.get<std::int64_t>());
  return v.get<double>();
}

// The first number inside `v` (at any depth) that is not finite or too large; null if none.
const nlohmann::json* insaneNumber(const nlohmann::json& v) {
  if (v.is_number()) {
    const double x = numberOf(v);
    return std::isfinite(x) && std::fabs(x) <= kMaxDataMagnitude ? nullptr : &v;
  }
  if (v.is_structured())
    for (const auto& e : v)
      if (const auto* bad = insaneNumber(e)) return bad;
  return nullptr;
}

std::string numberText(double x) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%g", x);
  return buf;
}
}  // namespace

bool isWholeNumber(const nlohmann::json& v) {
  if (v.is_number_integer()) return true;
  if (!v.is_number_float()) return false;
  const double x = v.get<double>();
  return std::isfinite(x) && std::floor(x) == x && std::fabs(x) > INT_MAX;
}

std::string brief(const nlohmann::json& v) {
  constexpr size_t kLimit = 60;
  // Long containers are described, not printed: a message never carries a whole subtree.
  if (v.is_array() && v.size() > 8) return "a list of " + std::to_string(v.size()) + " items";
  if (v.is_object() && v.size() > 4) return "an object of " + std::to_string(v.size()) + " fields";
  std::string s = v.dump(-1, ' ', true, nlohmann::json::error_handler_t::replace);
  if (s.size() > kLimit) s = s.substr(0, kLimit - 3) + "...";
  return s;
}

const char* fieldTypeName(FieldType t) {
  switch (t) {
    case FieldType::Bool: return "a boolean";
    case FieldType::Int: return "an integer";
    case FieldType::Float: return "a number";
    case FieldType::String: return "a string";
    case FieldType::Vec2: return "[x, y]";
    case FieldType::Vec3: return "[x, y] or [x, y, z]";
    case FieldType::Color: return "a colour \"#rrggbb\", \"#rrggbbaa\" or [r, g, b(, a)] in 0..1";
    case FieldType::ObjectRef: return "the name of an object of the level";
    case FieldType::ObjectRefList: return "a list of object names";
    case FieldType::FloatList: return "a list of numbers";
    case FieldType::Object: return "an object";
    case FieldType::PointList: return "a list of points [[x, y], ...]";
  }
  return "?";
}

const FieldInfo* ComponentType::field(const std::string& n) const {
  for (const auto& f : fields)
    if (f.name == n) return &f;
  return nullptr;
}

void ComponentTypes::add(ComponentType type) { registry()[type.name] = std::move(type); }

const ComponentType* ComponentTypes::find(const std::string& name) {
  auto it = registry().find(name);
  return it == registry().end() ? nullptr : &it->second;
}

std::vector<std::string> ComponentTypes::names() {
  std::vector<std::string> out;
  for (const auto& [n, t] : registry()) out.push_back(n);
  return out;
}

std::string ComponentTypes::mismatch(FieldType type, const nlohmann::json& v) {
  bool ok = false;
  switch (type) {
    case FieldType::Bool: ok = v.is_boolean(); break;
    case FieldType::Int: ok = v.is_number_integer() && numberOf(v) >= INT_MIN && numberOf(v) <= INT_MAX; break;
    case FieldType::Float: ok = v.is_number(); break;
    case FieldType::String: ok = v.is_string(); break;
    case FieldType::Vec2: ok = isNumberArray(v, 2); break;
    case FieldType::Vec3: ok = isNumberArray(v, 2) || isNumberArray(v, 3); break;
    case FieldType::Color:
      ok = isNumberArray(v, 3) || isNumberArray(v, 4) ||
           (v.is_string() && v.get<std::string>().size() >= 7 && v.get<std::string>()[0] == '#');
      break;
    case FieldType::ObjectRef: ok = v.is_string() || v.is_null(); break;
    case FieldType::ObjectRefList:
      ok = v.is_array() && std::all_of(v.begin(), v.end(), [](const auto& e) { return e.is_string(); });
      break;
    case FieldType::FloatList:
      ok = v.is_array() && std::all_of(v.begin(), v.end(), [](const auto& e) { return e.is_number(); });
      break;
    case FieldType::Object: ok = v.is_object(); break;
    case FieldType::PointList:
      ok = v.is_array() && std::all_of(v.begin(), v.end(), [](const auto& e) { return isNumberArray(e, 2); });
      break;
  }
  if (!ok && type == FieldType::Int && isWholeNumber(v))
    return "an integer out of range: must be within " + std::to_string(INT_MIN) + ".." + std::to_string(INT_MAX) +
           ", got " + brief(v);
  if (!ok) return std::string("expected ") + fieldTypeName(type) + ", got " + brief(v);
  if (const auto* bad = insaneNumber(v))
    return "numbers are finite and within " + numberText(-kMaxDataMagnitude) + ".." + numberText(kMaxDataMagnitude) +
           ", got " + brief(*bad);
  return {};
}

std::string ComponentTypes::outOfRange(const FieldInfo& field, const nlohmann::json& v) {
  if (v.is_array() && v.size() > field.maxItems)
    return "at most " + std::to_string(field.maxItems) + " items, got " + std::to_string(v.size());
  std::string why;
  const std::function<void(const nlohmann::json&)> visit = [&](const nlohmann::json& e) {
    if (!why.empty()) return;
    if (e.is_number()) {
      const double x = numberOf(e);
      if (x < field.lo || x > field.hi)
        why = "must be within " + numberText(field.lo) + ".." + numberText(field.hi) + ", got " + brief(e);
    } else if (e.is_array()) {
      for (const auto& i : e) visit(i);
    }
  };
  // Object fields check their own members; colours are 0..1 by their own converter.
  if (field.type != FieldType::Object) visit(v);
  return why;
}

void ComponentTypes::apply(const ComponentType& type, Component& c, const nlohmann::json& fields,
                           FieldContext context) {
  const std::string prefix = context.field;
  if (!fields.is_object()) context.fail("expected an object of fields, got " + brief(fields));
  for (const auto& [key, value] : fields.items()) {
    context.field = prefix.empty() ? key : prefix + "." + key;
    const FieldInfo* f = type.field(key);
    if (!f) context.fail("\"" + type.name + "\" has no field \"" + key + "\"");
    // An integer of the wrong size is told the field's own range, when it has one.
    if (f->type == FieldType::Int && isWholeNumber(value))
      if (std::string why = outOfRange(*f, value); !why.empty()) context.fail(why);
    if (std::string why = mismatch(f->type, value); !why.empty()) context.fail(why);
    if (std::string why = outOfRange(*f, value); !why.empty()) context.fail(why);
    f->apply(c, value, context);
  }
}

Vec2 jsonVec2(const nlohmann::json& v) { return {v[0].get<float>(), v[1].get<float>()}; }
Vec3 jsonVec3(const nlohmann::json& v) {
  return {v[0].get<float>(), v[1].get<float>(), v.size() > 2 ? v[2].get<float>() : 0.0f};
}
Color jsonColor(const nlohmann::json& v) {
  if (v.is_string()) return Color::fromHex(v.get<std::string>().c_str());
  return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v.size() > 3 ? v[3].get<float>() : 1.0f};
}

std::vector<Vec2> jsonPoints(const nlohmann::json& v) {
  std::vector<Vec2> out;
  for (const auto& p : v) out.push_back(jsonVec2(p));
  return out;
}

namespace detail {
GameObject* resolveObject(const nlohmann::json& v, const FieldContext& ctx) {
  if (v.is_null()) return nullptr;
  const std::string name = v.get<std::string>();
  GameObject* go = ctx.directory ? ctx.directory->objectNamed(name) : nullptr;
  if (!go) ctx.fail("no object named \"" + name + "\" in this level");
  return go;
}
}  // namespace detail

}  // namespace gf
