#pragma once
// A flat box or disc in world space, with an optional outline: stand-ins when art is missing,
// debug views and simple pieces.
#include "engine/render/Mesh.h"
#include "engine/render/WorldRenderer.h"

namespace gf {

class ShapeRenderer : public WorldRenderer {
 public:
  enum class Shape { Box, Disc };
  Shape shape = Shape::Box;
  Vec2 size{1, 1};  // world units before scale; a disc uses size.x as its diameter
  Color color = Color::white();
  Color outlineColor = Color::clear();
  float outlineWidth = 0;  // world units, drawn inside the shape's edge

  void draw(Renderer& renderer, const Camera& camera) override;

 private:
  Mesh mesh_;
};

}  // namespace gf
