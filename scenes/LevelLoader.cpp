/*
 * Turns a level's JSON text into live game objects, or into a LevelInfo alone when only the facts
 * about the level are wanted. Text passes through parse(), which limits size and nesting, then
 * readInfoFrom(), which checks the top-level values, and then a Builder, which makes the objects.
 * The Builder works in two passes: it creates the objects with their bodies, colliders and
 * sprites, then fills in the other components, whose fields may name objects further down the
 * file. Problems found in a file are thrown as DataError with the file, object and field they
 * concern. Prefabs and component types are looked up by name, so both must be registered before a
 * build.
 */
#include "scenes/LevelLoader.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <set>
#include <stdexcept>

#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/serial/ComponentTypes.h"

namespace glassfall {

using gf::ComponentType;
using gf::ComponentTypes;
using gf::DataError;
using gf::FieldContext;
using gf::GameObject;
using nlohmann::json;

namespace {

// Created on first use, so prefabs can be added whatever order the program's static objects start
// in. A map keeps its entries in place as others are added, so pointers handed out by prefab()
// stay valid.
std::map<std::string, gf::Prefab>& prefabs() {
  static std::map<std::string, gf::Prefab> list;
  return list;
}

// The fields an object of a level file may have, in the order messages list them.
constexpr const char* kObjectKeys[] = {"name",  "prefab", "tag",       "layer",    "active", "position",   "rotation",
                                       "scale", "body",   "colliders", "material", "sprite", "components", "children"};
// The one list of shapes: reading colliders, applying materials, the error messages and
// colliderShapes() all go by it, so a new shape needs only a row here.
constexpr LevelLoader::ColliderShape kColliderShapes[] = {
    {"box", "BoxCollider2D"},         {"circle", "CircleCollider2D"}, {"polygon", "PolygonCollider2D"},
    {"capsule", "CapsuleCollider2D"}, {"edge", "EdgeCollider2D"},
};
// The unknown-field message in readInfoFrom() spells out these names by hand, without "$schema",
// so a new key has to be added there too.
const std::set<std::string> kTopKeys = {"$schema", "level", "title", "levelControl", "objects", "solution", "rating"};

// Bounds that keep a hostile file from costing more than a level ever needs.
constexpr size_t kMaxFileBytes = 1 << 20;
// Counted in open brackets. An object 12 children deep already sits at 27: document, "objects"
// list and object make 3, and each step down adds a list and an object. That leaves 5 for its
// components, their fields and lists of points.
constexpr int kMaxJsonDepth = 32;        // a level nests objects, components and points well within this
constexpr int kMaxChildDepth = 12;       // "children" inside "children"
constexpr int kMaxObjects = 400;         // every object of the file, children included
constexpr double kMaxCoordinate = 1000;  // world units; the screen shows 10
constexpr double kMaxScale = 100, kMinScale = 1e-3;
constexpr double kMaxRotation = 36000;  // degrees

// Builds one file: objects first, then the fields of their components, so references by name
// may point anywhere in the file.
class Builder : public gf::ObjectDirectory {
 public:
  explicit Builder(std::string file) : file_(std::move(file)) {}

  // Knows the objects the file names and LevelControl, not the inner objects of a prefab. Gives
  // null for an unknown name; before applyLater() that includes objects further down the file.
  GameObject* objectNamed(const std::string& name) const override {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
  }

  // Reads and checks the object's own values before creating anything for it, then goes down into
  // its children depth first. `where` (such as "objects[2]") stands in for the name in messages
  // until the name has been read.
  void buildObject(const json& o, gf::Transform* parent, const std::string& where, int depth = 0) {
    const ObjectSpec spec = readObject(o, where);
    GameObject* go = make(spec, parent);
    place(go->transform(), spec);
    attach(go, spec);
    if (spec.children) {
      // Top-level objects have depth 0, so an object at depth 12 is the deepest allowed. It may
      // not have a "children" key at all, not even with an empty list.
      if (depth + 1 > kMaxChildDepth)
        fail(spec.name, "children", "children nest at most " + std::to_string(kMaxChildDepth) + " deep");
      for (size_t i = 0; i < spec.children->size(); ++i)
        buildObject((*spec.children)[i], &go->transform(), spec.name + ".children[" + std::to_string(i) + "]",
                    depth + 1);
    }
  }

  // Call once, after the last buildObject(). Fields go in before the active flags, so an object
  // that starts switched off is still fully set up first.
  void applyLater() {
    for (auto& l : later_) apply(*l.type, *l.component.get(), l.fields, l.object, l.field);
    for (auto& [go, on] : inactive_) go->setActive(on);
  }

  void applyLevelControl(const json& fields) {
    const ComponentType* type = componentType("LevelControl", "LevelControl", "levelControl");
    GameObject* go = GameObject::create("LevelControl");
    // Takes the name, so an object in the file that is also called "LevelControl" is refused as a
    // duplicate. This object does not count towards kMaxObjects.
    byName_["LevelControl"] = go;
    gf::Component* c = type->add(*go);
    later_.push_back({type, Ref(c), fields, "LevelControl", "levelControl"});
  }

  // Never returns, which lets callers use a value straight after the test that guards it.
  [[noreturn]] void fail(const std::string& object, const std::string& field, const std::string& problem) const {
    throw DataError(file_, object, field, problem);
  }

 private:
  using Ref = gf::Ref<gf::Component>;
  // Holds its own copy of the fields, plus the object and field names a message will need when
  // they are applied long after the object was read.
  struct Later {
    const ComponentType* type;
    Ref component;
    json fields;
    std::string object, field;
  };

  // A component the file gives fields for, its type already found.
  struct ComponentSpec {
    const ComponentType* type;
    // Points into the parsed document, which has to outlive the spec; build() holds the document
    // for its whole run.
    const json* fields;
    std::string field;  // where the fields are in the object: "body", "colliders[1]", "components.Spinner"
  };
  struct ColliderSpec {
    const ComponentType* type;
    json fields;  // the collider's fields without its "shape"
    std::string field;
  };
  // What one object of the file says, every value of its own checked; the fields of its
  // components are checked as they are applied.
  struct ObjectSpec {
    // An optional left empty means the file did not mention the value, so whatever the prefab or a
    // new object has is kept.
    std::string name;
    const gf::Prefab* prefab = nullptr;
    std::optional<std::string> tag;
    std::optional<int> layer;
    std::optional<gf::Vec3> position;
    std::optional<float> rotation;
    std::optional<gf::Vec2> scale;
    std::optional<ComponentSpec> body, sprite;
    std::vector<ColliderSpec> colliders;
    std::optional<json> material;  // {"material": {...}}, for every collider the object ends up with
    std::vector<ComponentSpec> components;
    std::optional<bool> active;
    const json* children = nullptr;
  };

  // The name is settled first, so that later messages can give it instead of `where`. Nothing is
  // created here, and the only state changed is the object count.
  ObjectSpec readObject(const json& o, const std::string& where) {
    if (!o.is_object()) fail(where, "", "expected an object, got " + gf::brief(o));
    if (++objectCount_ > kMaxObjects)
      fail(where, "", "a level holds at most " + std::to_string(kMaxObjects) + " objects");
    if (!o.contains("name") || !o["name"].is_string() || o["name"].get<std::string>().empty())
      fail(where, "name", "every object needs a non-empty \"name\"");
    ObjectSpec spec;
    spec.name = o["name"];
    const std::string& name = spec.name;
    // make() enters a parent in byName_ before its children are read, so a child cannot take the
    // name of its parent either.
    if (byName_.count(name)) fail(name, "name", "two objects are named \"" + name + "\"");
    for (const auto& [key, v] : o.items())
      if (std::find(std::begin(kObjectKeys), std::end(kObjectKeys), key) == std::end(kObjectKeys))
        fail(name, key, "unknown field (known: " + known(kObjectKeys) + ")");

    if (o.contains("prefab")) spec.prefab = readPrefab(o["prefab"], name);
    readPlacement(o, spec);
    if (o.contains("body")) spec.body = ComponentSpec{componentType("Rigidbody2D", name, "body"), &o["body"], "body"};
    if (o.contains("colliders")) readColliders(o["colliders"], spec);
    if (o.contains("material")) {
      check(o["material"], gf::FieldType::Object, name, "material");
      // Wrapped in an object so that it has the form of a collider's field list and can go through
      // the same apply() as other fields.
      spec.material = json::object({{"material", o["material"]}});
    }
    if (o.contains("sprite"))
      spec.sprite = ComponentSpec{componentType("SpriteRenderer", name, "sprite"), &o["sprite"], "sprite"};
    if (o.contains("components")) {
      const json& comps = o["components"];
      if (!comps.is_object()) fail(name, "components", "expected {\"ComponentName\": {fields}}");
      // The JSON library keeps keys sorted, so components are handled in alphabetical order, not
      // file order: BallControl comes before StarControl even if the file lists it second.
      for (const auto& [typeName, fields] : comps.items()) {
        const std::string field = "components." + typeName;
        spec.components.push_back({componentType(typeName, name, field), &fields, field});
      }
    }
    if (o.contains("active")) spec.active = expect<bool>(o["active"], name, "active", gf::FieldType::Bool);
    if (o.contains("children")) {
      if (!o["children"].is_array()) fail(name, "children", "expected a list of objects");
      // Only the pointer is kept; buildObject() reads the children once this object exists and can
      // be their parent.
      spec.children = &o["children"];
    }
    return spec;
  }

  const gf::Prefab* readPrefab(const json& p, const std::string& name) const {
    if (!p.is_string()) fail(name, "prefab", "expected a prefab name, got " + gf::brief(p));
    const gf::Prefab* prefab = LevelLoader::prefab(p.get<std::string>());
    if (!prefab)
      fail(name, "prefab",
           "unknown prefab \"" + p.get<std::string>() + "\" (known: " + known(LevelLoader::prefabNames()) + ")");
    return prefab;
  }

  // Values here are only checked and stored; make() and place() put them on the object.
  void readPlacement(const json& o, ObjectSpec& spec) const {
    const std::string& name = spec.name;
    if (o.contains("tag")) spec.tag = expect<std::string>(o["tag"], name, "tag", gf::FieldType::String);
    if (o.contains("layer")) {
      check(o["layer"], gf::FieldType::Int, name, "layer", 0, 31);
      spec.layer = o["layer"].get<int>();
    }
    if (o.contains("position")) {
      check(o["position"], gf::FieldType::Vec3, name, "position", -kMaxCoordinate, kMaxCoordinate);
      spec.position = gf::jsonVec3(o["position"]);
    }
    if (o.contains("rotation")) {
      check(o["rotation"], gf::FieldType::Float, name, "rotation", -kMaxRotation, kMaxRotation);
      spec.rotation = o["rotation"].get<float>();
    }
    if (o.contains("scale")) {
      const json& s = o["scale"];
      // One number scales both axes, so 2 means {2, 2}. The range spans zero, so negative scales
      // such as -0.5 pass, and values too near zero, such as 0.0005, need the separate test below.
      check(s, s.is_number() ? gf::FieldType::Float : gf::FieldType::Vec2, name, "scale", -kMaxScale, kMaxScale);
      const gf::Vec2 scale = s.is_number() ? gf::Vec2{s.get<float>(), s.get<float>()} : gf::jsonVec2(s);
      // A flat object has no shape a body could take.
      if (std::fabs(scale.x) < kMinScale || std::fabs(scale.y) < kMinScale)
        fail(name, "scale", "each scale is at least 0.001 away from 0, got " + gf::brief(s));
      spec.scale = scale;
    }
  }

  // These colliders come on top of those a prefab brings: attach() adds a new component for each
  // entry without looking for an existing one.
  void readColliders(const json& list, ObjectSpec& spec) const {
    if (!list.is_array()) fail(spec.name, "colliders", "expected a list of colliders");
    for (size_t i = 0; i < list.size(); ++i) {
      const std::string field = "colliders[" + std::to_string(i) + "]";
      const json& c = list[i];
      if (!c.is_object() || !c.contains("shape") || !c["shape"].is_string())
        fail(spec.name, field + ".shape", "each collider needs a \"shape\": " + shapeNames(" or "));
      const std::string shape = c["shape"];
      // Goes from the file's short word to the engine's type name, for example "circle" to
      // "CircleCollider2D".
      auto row = std::find_if(std::begin(kColliderShapes), std::end(kColliderShapes),
                              [&](const LevelLoader::ColliderShape& s) { return shape == s.shape; });
      if (row == std::end(kColliderShapes))
        fail(spec.name, field + ".shape", "unknown shape " + gf::brief(c["shape"]) + " (" + shapeNames(", ") + ")");
      json fields = c;
      // "shape" is the loader's own key for choosing the component, not one of that component's
      // fields, so it is taken out of a copy before the rest is applied.
      fields.erase("shape");
      spec.colliders.push_back({componentType(row->component, spec.name, field), std::move(fields), field});
    }
  }

  // "box, circle, polygon, capsule" then `last` and "edge".
  static std::string shapeNames(const std::string& last) {
    std::string s;
    for (const auto& row : kColliderShapes) {
      // Recognises the last row by its address, so the loop has to go by reference; a copied row
      // would never match. With " or " the result is "box, circle, polygon, capsule or edge".
      if (!s.empty()) s += &row == std::end(kColliderShapes) - 1 ? last : ", ";
      s += row.shape;
    }
    return s;
  }

  GameObject* make(const ObjectSpec& spec, gf::Transform* parent) {
    GameObject* go = nullptr;
    if (spec.prefab) {
      go = spec.prefab->build();
      if (parent) go->transform().setParent(parent, false);
      // A prefab is built under its own name, so the file's name is put on afterwards. References
      // look the object up by the file's name.
      go->name = spec.name;
    } else {
      go = GameObject::create(spec.name, parent);
    }
    byName_[spec.name] = go;
    if (spec.tag) go->tag = *spec.tag;
    if (spec.layer) go->layer = *spec.layer;
    return go;
  }

  static void place(gf::Transform& t, const ObjectSpec& spec) {
    if (spec.position) t.setLocalPosition(*spec.position);
    if (spec.rotation) t.setLocalRotation(*spec.rotation);
    // The file gives scale for x and y only, so z is set to 1, even over a prefab's own z scale.
    if (spec.scale) t.setLocalScale({spec.scale->x, spec.scale->y, 1});
  }

  // Body, collider and sprite fields are applied at once, while only the objects built so far can
  // be found by name. Fields under "components" wait for applyLater(). A type given both ways,
  // such as "body" and "components.Rigidbody2D", is one component, and the later fields win.
  void attach(GameObject* go, const ObjectSpec& spec) {
    const std::string& name = spec.name;
    if (spec.body) applyOrAdd(go, *spec.body, name);
    for (const ColliderSpec& c : spec.colliders) apply(*c.type, *c.type->add(*go), c.fields, name, c.field);
    // Comes after the collider loop so that colliders just added can be found. The field path is
    // left empty because the wrapped JSON already carries the "material" key.
    if (spec.material) {
      // Applies to the colliders the object has, its own or its prefab's.
      for (const auto& row : kColliderShapes) {
        const ComponentType* type = ComponentTypes::find(row.component);
        if (!type) continue;
        if (gf::Component* c = type->find(*go)) apply(*type, *c, *spec.material, name, "");
      }
    }
    if (spec.sprite) applyOrAdd(go, *spec.sprite, name);
    for (const ComponentSpec& c : spec.components) {
      gf::Component* made = c.type->find(*go);
      if (!made) made = c.type->add(*go);
      // Fields wait until every object exists, for references by name.
      later_.push_back({c.type, Ref(made), *c.fields, name, c.field});
    }
    // Both true and false are stored, so a file can also switch on an object whose prefab is
    // inactive.
    if (spec.active) inactive_.push_back({go, *spec.active});
  }

  template <class Names>
  static std::string known(const Names& names) {
    std::string s;
    for (const auto& n : names) s += (s.empty() ? "" : ", ") + std::string(n);
    return s;
  }

  // Never gives null, so callers use the result without a test. A type is found only once
  // registerLevelComponents() has registered it.
  const ComponentType* componentType(const std::string& typeName, const std::string& object,
                                     const std::string& field) const {
    const ComponentType* type = ComponentTypes::find(typeName);
    if (!type) fail(object, field, "unknown component \"" + typeName + "\"");
    return type;
  }

  void check(const json& v, gf::FieldType type, const std::string& object, const std::string& field) const {
    if (std::string why = ComponentTypes::mismatch(type, v); !why.empty()) fail(object, field, why);
  }
  void check(const json& v, gf::FieldType type, const std::string& object, const std::string& field, double lo,
             double hi) const {
    gf::FieldInfo bounds{field, type};
    bounds.lo = lo;
    bounds.hi = hi;
    // An integer of any size is told the field's range.
    if (type == gf::FieldType::Int && gf::isWholeNumber(v))
      if (std::string why = ComponentTypes::outOfRange(bounds, v); !why.empty()) fail(object, field, why);
    // For values other than whole numbers the type is settled first, so the range test sees a
    // value of the right kind: a layer of "3" stops here as a string, while a layer of 40 was
    // already refused above as out of range.
    check(v, type, object, field);
    if (std::string why = ComponentTypes::outOfRange(bounds, v); !why.empty()) fail(object, field, why);
  }

  template <class T>
  T expect(const json& v, const std::string& object, const std::string& field, gf::FieldType type) const {
    // Has to come before get<T>(), which on a wrong type would throw the JSON library's own
    // exception, without the file, object and field.
    check(v, type, object, field);
    return v.get<T>();
  }

  void apply(const ComponentType& type, gf::Component& c, const json& fields, const std::string& object,
             const std::string& field) const {
    FieldContext ctx;
    // The builder itself resolves names, so what a reference can reach depends on how much of the
    // file has been built at the time of the call.
    ctx.directory = this;
    ctx.file = file_;
    ctx.object = object;
    ctx.field = field;
    ComponentTypes::apply(type, c, fields, ctx);
  }

  // Changes the prefab's component when there is one, so a file can adjust single fields of a
  // prefab's body or sprite without adding a second.
  void applyOrAdd(GameObject* go, const ComponentSpec& spec, const std::string& object) {
    gf::Component* c = spec.type->find(*go);
    if (!c) c = spec.type->add(*go);
    apply(*spec.type, *c, *spec.fields, object, spec.field);
  }

  std::string file_;
  int objectCount_ = 0;
  // Filled by make() and applyLevelControl(). It serves both the duplicate-name check and
  // references between objects.
  std::map<std::string, GameObject*> byName_;
  std::vector<Later> later_;
  std::vector<std::pair<GameObject*, bool>> inactive_;
};

}  // namespace

json LevelLoader::parse(const std::string& text, const std::string& file) {
  // Measured before parsing starts, so an oversized text costs nothing more; the limit is
  // 1,048,576 bytes.
  if (text.size() > kMaxFileBytes)
    throw DataError(
        file, "", "",
        "a level file is at most " + std::to_string(kMaxFileBytes) + " bytes, this one " + std::to_string(text.size()));
  // Tells the exception thrown below apart from a length_error raised by the standard library,
  // which is passed on unchanged.
  bool tooDeep = false;
  try {
    // Stopped as soon as it nests deeper than a level can: neither parsing nor anything after it
    // may walk a hostile depth.
    return json::parse(text, [&](int depth, json::parse_event_t, json&) {
      if (depth > kMaxJsonDepth) {
        tooDeep = true;
        // Throwing is what stops the parser. Returning false would only drop the value and let
        // parsing go on through the rest of the text.
        throw std::length_error("too deep");
      }
      return true;
    });
  } catch (const json::exception& e) {
    // The parser quotes the token it stopped at, which may be most of the file.
    std::string what = e.what();
    // 157 characters and three dots make 160, the longest message let through.
    if (what.size() > 160) what = what.substr(0, 157) + "...";
    throw DataError(file, "", "", "not valid JSON: " + what);
  } catch (const std::length_error&) {
    if (!tooDeep) throw;
    throw DataError(file, "", "", "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
  }
}

namespace {

// Checks the top level without creating anything, so it serves both build() and readInfo(). The
// entries of "objects" are not looked at here; the Builder checks them.
LevelInfo readInfoFrom(const json& doc, const std::string& file) {
  // Always throws, although its type does not say so: the code after each test relies on not being
  // reached with a bad value.
  auto fail = [&](const std::string& field, const std::string& problem) -> void {
    throw DataError(file, "", field, problem);
  };
  if (!doc.is_object()) fail("", "a level file is a JSON object");
  for (const auto& [key, v] : doc.items())
    if (!kTopKeys.count(key)) fail(key, "unknown field (known: level, title, levelControl, objects, solution, rating)");
  LevelInfo info;
  if (!doc.contains("level") || ComponentTypes::mismatch(gf::FieldType::Int, doc["level"]) != "")
    fail("level", "expected the level number");
  info.level = doc["level"];
  if (doc.contains("title")) {
    if (!doc["title"].is_string()) fail("title", "expected a string");
    info.title = doc["title"];
  }
  if (!doc.contains("levelControl") || !doc["levelControl"].is_object())
    fail("levelControl", "every level needs its levelControl values");
  const json& lc = doc["levelControl"];
  // A count of balls: 1..5 (an integer of any size is told that range, not "not an integer").
  auto ballCount = [&](const char* name) -> int {
    const std::string field = std::string("levelControl.") + name;
    if (!lc.contains(name)) fail(field, "missing");
    const json& v = lc[name];
    // Tested as a double, so a huge integer is refused before get<int>() could cut it down. A 0
    // gets through here and is caught by the 1 to 5 test below.
    if (gf::isWholeNumber(v) && (v.get<double>() < 0 || v.get<double>() > 5))
      fail(field, "out of range: a level gives 1 to 5 balls, not " + gf::brief(v));
    if (!ComponentTypes::mismatch(gf::FieldType::Int, v).empty())
      fail(field, "expected an integer, got " + gf::brief(v));
    return v.get<int>();
  };
  int balls = ballCount("numberOfBall");
  int required = ballCount("ballRequired");
  info.numberOfBall = balls;
  info.ballRequired = required;
  if (balls < 1 || balls > 5)
    fail("levelControl.numberOfBall", "a level gives 1 to 5 balls, not " + std::to_string(balls));
  // Runs after numberOfBall is known to be good, since that is the upper limit: with 3 balls, a
  // ballRequired of 4 is told "must be 1..3 (numberOfBall), not 4".
  if (required < 1 || required > balls)
    fail("levelControl.ballRequired",
         "must be 1.." + std::to_string(balls) + " (numberOfBall), not " + std::to_string(required));
  if (doc.contains("solution")) {
    const json& s = doc["solution"];
    if (!s.is_object()) fail("solution", "expected {\"drops\": [x, ...]}");
    if (s.contains("drops")) {
      const json& drops = s["drops"];
      if (!drops.is_array()) fail("solution.drops", "expected a list of drops (x, or \"x@t\" to wait t seconds)");
      for (size_t i = 0; i < drops.size(); ++i) {
        const std::string field = "solution.drops[" + std::to_string(i) + "]";
        AutoplayDrop d;
        std::string why;
        if (drops[i].is_number()) {
          // A plain number is turned back into text and read by the same parser as "x@t", so both
          // forms obey the same limits.
          if (!AutoplayDrop::parse(drops[i].dump(), d, why)) fail(field, why);
        } else if (!drops[i].is_string() || !AutoplayDrop::parse(drops[i].get<std::string>(), d, why)) {
          // `why` stays empty when the entry is not a string, as the parser was never called; the
          // general message is used then.
          fail(field, why.empty() ? "expected a number x or a string \"x@t\", got " + drops[i].dump() : why);
        }
        info.solution.push_back(d);
        info.solutionDrops.push_back(d.x);
      }
      // Fewer drops than balls are accepted, but 4 drops with 3 balls fail.
      if ((int)info.solution.size() > balls) fail("solution.drops", "more drops than the level's balls");
    }
    if (s.contains("seconds")) {
      if (!s["seconds"].is_number() || !(s["seconds"].get<double>() > 0) || s["seconds"].get<double>() > 600)
        fail("solution.seconds", "expected seconds above 0, at most 600, got " + gf::brief(s["seconds"]));
      info.solutionSeconds = s["seconds"];
    }
  }
  if (!doc.contains("objects") || !doc["objects"].is_array())
    fail("objects", "expected the list of the level's objects");
  return info;
}

}  // namespace

std::string LevelLoader::fileName(int level) {
  char buf[64];
  // Pads to at least three digits: level 7 gives "levels/level_007.json" and level 1000 gives
  // "levels/level_1000.json".
  std::snprintf(buf, sizeof buf, "levels/level_%03d.json", level);
  return buf;
}

// A second prefab with the same name replaces the first in place, so a pointer obtained earlier
// then shows the new contents.
void LevelLoader::addPrefab(gf::Prefab prefab) { prefabs()[prefab.name] = std::move(prefab); }
const gf::Prefab* LevelLoader::prefab(const std::string& name) {
  auto it = prefabs().find(name);
  return it == prefabs().end() ? nullptr : &it->second;
}
// Names come out in alphabetical order, because the map is sorted by name.
std::vector<std::string> LevelLoader::prefabNames() {
  std::vector<std::string> out;
  for (const auto& [n, p] : prefabs()) out.push_back(n);
  return out;
}

LevelInfo LevelLoader::build(const std::string& text, const std::string& file) {
  return build(parse(text, file), file);
}

LevelInfo LevelLoader::readInfo(const json& doc, const std::string& file) { return readInfoFrom(doc, file); }

LevelInfo LevelLoader::build(const json& doc, const std::string& file) {
  // Comes first, so a file with a bad top level is refused before any object has been created.
  LevelInfo info = readInfoFrom(doc, file);
  Builder builder(file);
  builder.applyLevelControl(doc["levelControl"]);
  const json& objects = doc["objects"];
  for (size_t i = 0; i < objects.size(); ++i)
    builder.buildObject(objects[i], nullptr, "objects[" + std::to_string(i) + "]");
  // Must follow the whole loop: until the last object exists, a reference to it by name would find
  // nothing.
  builder.applyLater();
  return info;
}

LevelInfo LevelLoader::load(int level) {
  const std::string file = fileName(level);
  // Looked up first so that a missing level is reported as a DataError naming the file.
  auto path = gf::Resources::find(file);
  if (!path) throw DataError(file, "", "", "no such level file");
  return build(gf::Resources::readText(file), file);
}

// Reads and parses the whole file but creates no objects, so it can be used without disturbing the
// running scene.
LevelInfo LevelLoader::readInfo(int level) {
  const std::string file = fileName(level);
  return readInfoFrom(parse(gf::Resources::readText(file), file), file);
}

// The spans refer to constant tables that last as long as the program, so callers may keep them.
std::span<const LevelLoader::ColliderShape> LevelLoader::colliderShapes() { return kColliderShapes; }
std::span<const char* const> LevelLoader::objectKeys() { return kObjectKeys; }

// Counts up from level 1 and stops at the first gap: with files for 1, 2 and 4 the answer is 2.
// Every call looks the files up again.
int LevelLoader::levelCount() {
  int n = 0;
  while (exists(n + 1)) ++n;
  return n;
}

// Numbers below 1 are refused before a file name is made from them.
bool LevelLoader::exists(int level) { return level >= 1 && gf::Resources::exists(fileName(level)); }

}  // namespace glassfall
