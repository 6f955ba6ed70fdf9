#pragma once
// The components data files may configure, each with its table of fields (name to member). The
// level loader, the validator, the schema check and debugging all read these same tables, so a
// field is listed exactly once.
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/serial/DataError.h"

namespace gf {

class Component;
class GameObject;

enum class FieldType {
  Bool,
  Int,
  Float,
  String,
  Vec2,
  Vec3,
  Color,
  ObjectRef,
  ObjectRefList,
  FloatList,
  PointList,
  Object /* a JSON object a custom field reads itself */
};
const char* fieldTypeName(FieldType t);

// Where names of other objects are looked up once the whole file is built.
class ObjectDirectory {
 public:
  virtual ~ObjectDirectory() = default;
  virtual GameObject* objectNamed(const std::string& name) const = 0;
};

// Applying one field: the value is already type-checked; references resolve through the directory.
struct FieldContext {
  const ObjectDirectory* directory = nullptr;
  std::string file, object, field;  // for messages
  [[noreturn]] void fail(const std::string& problem) const { throw DataError(file, object, field, problem); }
};

// Every number a data file gives is finite and within this magnitude; fields narrow it further.
inline constexpr double kMaxDataMagnitude = 1e6;

struct FieldInfo {
  std::string name;
  FieldType type;
  // Every number of the value (each coordinate of a point) lies in lo..hi.
  double lo = -kMaxDataMagnitude, hi = kMaxDataMagnitude;
  size_t maxItems = 256;  // lists and point lists
  std::function<void(Component&, const nlohmann::json&, const FieldContext&)> apply;
  std::function<nlohmann::json(const Component&)> read;  // current value, for debugging and tests
};

class ComponentType {
 public:
  std::string name;
  std::function<Component*(GameObject&)> add;   // adds a fresh component to the object
  std::function<Component*(GameObject&)> find;  // the object's existing one, or null
  std::vector<FieldInfo> fields;
  const FieldInfo* field(const std::string& n) const;
};

class ComponentTypes {
 public:
  static void add(ComponentType type);
  static const ComponentType* find(const std::string& name);
  static std::vector<std::string> names();

  // Checks `value` against `type`; returns an empty string when it fits, else what is wrong.
  // Numbers must be finite and within kMaxDataMagnitude, integers within the int range.
  static std::string mismatch(FieldType type, const nlohmann::json& value);
  // Checks the numbers and the length of a value that fits the field's type against its range.
  static std::string outOfRange(const FieldInfo& field, const nlohmann::json& value);
  // Applies every member of `fields` (a JSON object) to `c`, naming `file`, `object` and the
  // field path prefix in errors. Unknown fields and wrong types are errors.
  static void apply(const ComponentType& type, Component& c, const nlohmann::json& fields, FieldContext context);
};

// Builds a ComponentType for T from its members:
//   ComponentTypeBuilder<LevelControl>("LevelControl").field("numberOfBall", &LevelControl::numberOfBall)...
template <class T>
class ComponentTypeBuilder {
 public:
  explicit ComponentTypeBuilder(std::string name);
  // `member` may belong to a base class of T (a renderer's sortingOrder).
  template <class M, class Owner>
  ComponentTypeBuilder& field(const std::string& name, M Owner::*member);
  // A field that goes through code (a setter, or a value held elsewhere).
  ComponentTypeBuilder& custom(const std::string& name, FieldType type,
                               std::function<void(T&, const nlohmann::json&, const FieldContext&)> apply);
  // Narrows the field added last: every number of its value in lo..hi.
  ComponentTypeBuilder& range(double lo, double hi);
  // Bounds the length of the list field added last.
  ComponentTypeBuilder& maxItems(size_t n);
  void registerType() { ComponentTypes::add(std::move(type_)); }
  ComponentType build() { return std::move(type_); }

 private:
  ComponentType type_;
};

// An integer as written, however large: JSON integers, and whole numbers past the int range
// (the parser keeps those past 64 bits as floating point). 5.0 is not one.
bool isWholeNumber(const nlohmann::json& v);

// A value for a message: short values whole, long ones cut, never a whole subtree.
std::string brief(const nlohmann::json& v);

// Converters for the field kinds.
Vec2 jsonVec2(const nlohmann::json& v);
Vec3 jsonVec3(const nlohmann::json& v);
Color jsonColor(const nlohmann::json& v);
std::vector<Vec2> jsonPoints(const nlohmann::json& v);

}  // namespace gf

#include "engine/serial/ComponentTypes.inl"
