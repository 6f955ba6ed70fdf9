#include "scenes/LevelSchema.h"

#include "core/GameFacts.h"
#include "engine/serial/ComponentTypes.h"
#include "scenes/LevelLoader.h"

namespace glassfall {

namespace {

using nlohmann::json;

json schemaRef(const std::string& def) { return {{"$ref", "#/$defs/" + def}}; }

json fieldSchema(gf::FieldType type) {
  switch (type) {
    case gf::FieldType::Bool: return {{"type", "boolean"}};
    case gf::FieldType::Int: return {{"type", "integer"}};
    case gf::FieldType::Float: return {{"type", "number"}};
    case gf::FieldType::String: return {{"type", "string"}};
    case gf::FieldType::Vec2: return schemaRef("vec2");
    case gf::FieldType::Vec3: return schemaRef("vec3");
    case gf::FieldType::Color: return schemaRef("color");
    case gf::FieldType::ObjectRef:
      return {{"type", {"string", "null"}}, {"description", "the name of an object of the level"}};
    case gf::FieldType::ObjectRefList: return {{"type", "array"}, {"items", {{"type", "string"}}}};
    case gf::FieldType::FloatList: return {{"type", "array"}, {"items", {{"type", "number"}}}};
    case gf::FieldType::PointList: return {{"type", "array"}, {"items", schemaRef("vec2")}};
    case gf::FieldType::Object: return {{"type", "object"}};
  }
  return json::object();
}

json componentSchema(const gf::ComponentType& type) {
  json props = json::object();
  for (const auto& f : type.fields) props[f.name] = fieldSchema(f.type);
  return {{"type", "object"}, {"additionalProperties", false}, {"properties", props}};
}

}  // namespace

json levelSchema() {
  json defs = json::object();
  defs["vec2"] = {{"type", "array"}, {"items", {{"type", "number"}}}, {"minItems", 2}, {"maxItems", 2}};
  defs["vec3"] = {{"type", "array"}, {"items", {{"type", "number"}}}, {"minItems", 2}, {"maxItems", 3}};
  defs["color"] = {{"oneOf",
                    {{{"type", "string"}, {"pattern", "^#([0-9a-fA-F]{6}|[0-9a-fA-F]{8})$"}},
                     {{"type", "array"},
                      {"items", {{"type", "number"}, {"minimum", 0}, {"maximum", 1}}},
                      {"minItems", 3},
                      {"maxItems", 4}}}}};
  json components = json::object();
  for (const std::string& name : gf::ComponentTypes::names()) {
    defs["component_" + name] = componentSchema(*gf::ComponentTypes::find(name));
    components[name] = schemaRef("component_" + name);
  }
  json colliderChoices = json::array();
  for (const auto& [shape, type] : LevelLoader::colliderShapes()) {
    const gf::ComponentType* t = gf::ComponentTypes::find(type);
    if (!t) continue;
    json c = componentSchema(*t);
    c["properties"]["shape"] = {{"const", shape}};
    c["required"] = {"shape"};
    colliderChoices.push_back(c);
  }
  defs["collider"] = {{"oneOf", colliderChoices}};
  defs["object"] = {
      {"type", "object"},
      {"additionalProperties", false},
      {"required", {"name"}},
      {"properties",
       {{"name",
         {{"type", "string"}, {"minLength", 1}, {"description", "unique in the level; others refer to it by this"}}},
        {"prefab", {{"enum", LevelLoader::prefabNames()}}},
        {"tag", {{"type", "string"}}},
        {"layer", {{"type", "integer"}, {"minimum", 0}, {"maximum", 31}}},
        {"active", {{"type", "boolean"}}},
        {"position", schemaRef("vec3")},
        {"rotation", {{"type", "number"}, {"description", "degrees, counter-clockwise"}}},
        {"scale", {{"oneOf", {{{"type", "number"}}, schemaRef("vec2")}}}},
        {"body", schemaRef("component_Rigidbody2D")},
        {"colliders", {{"type", "array"}, {"items", schemaRef("collider")}}},
        {"material",
         {{"type", "object"},
          {"properties", {{"friction", {{"type", "number"}}}, {"bounciness", {{"type", "number"}}}}}}},
        {"sprite", schemaRef("component_SpriteRenderer")},
        {"components", {{"type", "object"}, {"additionalProperties", false}, {"properties", components}}},
        {"children", {{"type", "array"}, {"items", schemaRef("object")}}}}}};
  json levelControl = componentSchema(*gf::ComponentTypes::find("LevelControl"));
  levelControl["required"] = {"numberOfBall", "ballRequired"};
  levelControl["properties"]["numberOfBall"] = {{"type", "integer"}, {"minimum", 1}, {"maximum", 5}};
  levelControl["properties"]["ballRequired"] = {
      {"type", "integer"}, {"minimum", 1}, {"maximum", 5}, {"description", "at most numberOfBall"}};
  return {{"$schema", "https://json-schema.org/draft/2020-12/schema"},
          {"$id", "level.schema.json"},
          {"title", "Glassfall level"},
          {"type", "object"},
          {"additionalProperties", false},
          {"required", {"level", "levelControl", "objects"}},
          {"properties",
           {{"$schema", {{"type", "string"}}},
            {"level", {{"type", "integer"}, {"minimum", 1}, {"maximum", kLevelCount}}},
            {"title", {{"type", "string"}}},
            {"levelControl", levelControl},
            {"objects", {{"type", "array"}, {"items", schemaRef("object")}}},
            {"solution",
             {{"type", "object"},
              {"additionalProperties", false},
              {"properties",
               {{"drops",
                 {{"type", "array"},
                  {"items",
                   {{"oneOf",
                     {{{"type", "number"}}, {{"type", "string"}, {"pattern", "^-?[0-9.]+(e-?[0-9]+)?@[0-9.]+$"}}}}}},
                  {"description", "each release: world x, or \"x@t\" to wait t seconds after the ball is ready"}}},
                {"seconds", {{"type", "number"}}}}}}},
            {"rating",
             {{"type", "object"},
              {"description", "what glassfall solve measured (glassfall solve --level N --write)"},
              {"properties",
               {{"minBalls", {{"type", "integer"}}},
                {"windows", {{"type", "array"}, {"items", {{"type", "number"}}}}},
                {"releaseDelays",
                 {{"type", "array"},
                  {"description",
                   "the waits [from, to] after a ball is ready its release was proven at (none: let go at once)"},
                  {"items", {{"type", "number"}}}}},
                {"timeWindows",
                 {{"type", "array"},
                  {"description",
                   "per drop: the waits [from, to] a timed drop (\"x@t\") wins at; null for a time-free one"},
                  {"items",
                   {{"oneOf",
                     {{{"type", "null"}},
                      {{"type", "array"}, {"items", {{"type", "number"}}}, {"minItems", 2}, {"maxItems", 2}}}}}}}},
                {"winShare", {{"type", "number"}}},
                {"seedsWon", {{"type", "integer"}}}}}}}}},
          {"$defs", defs}};
}

}  // namespace glassfall
