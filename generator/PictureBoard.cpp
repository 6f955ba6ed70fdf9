#include "generator/PictureBoard.h"

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "scenes/GameSession.h"

namespace glassfall::gen {

PictureBoard::PictureBoard(int width, int height) : width_(width), height_(height) {
  engine_ = std::make_unique<gf::Engine>(gameEngineConfig(width, height));
  render_ = gf::RenderSystem::install(*engine_);
  gf::GameObject* canvasGo = gf::GameObject::createWith<gf::RectTransform>("Canvas");
  auto* canvas = canvasGo->addComponent<gf::Canvas>();
  // The canvas keeps its reference width and scales to the picture: lay out in pixels, divide.
  px_ = canvas->referenceResolution.x / float(width);
  root_ = &canvasGo->transform();
}

PictureBoard::~PictureBoard() = default;

gf::Image* PictureBoard::box(const std::string& name, float x, float y, float w, float h, gf::Color color) {
  gf::GameObject* go = gf::GameObject::createWith<gf::RectTransform>(name, root_);
  auto* rt = static_cast<gf::RectTransform*>(&go->transform());
  rt->setAnchors({0, 0}, {0, 0});
  rt->setPivot({0, 0});
  rt->setSizeDelta({w * px_, h * px_});
  rt->setAnchoredPosition({x * px_, y * px_});
  auto* image = go->addComponent<gf::Image>();
  image->color = color;
  return image;
}

gf::Image* PictureBoard::picture(const std::string& name, SDL_Surface* surface, float x, float y, float w, float h) {
  gf::Image* image = box(name, x, y, w, h, gf::Color::white());
  if (const gf::Sprite* sprite = render_->renderer().addSprite(name, surface)) image->setSprite(*sprite);
  return image;
}

void PictureBoard::label(const std::string& text, float x, float y, float w, float size, gf::Color color,
                         gf::Text::Anchor align) {
  gf::Image* back = box("Label", x, y, w, size * 1.4f, gf::Color::clear());
  auto* t = back->gameObject()->addComponent<gf::Text>();
  t->text = text;
  t->fontSize = size * px_;
  t->color = color;
  t->alignment = align;
  t->raycastTarget = false;
}

void PictureBoard::save(const std::filesystem::path& png) {
  engine_->runFrames(2);
  std::string error;
  std::filesystem::path part = png;
  part += ".part.png";
  if (!render_->renderer().savePng(part.string(), &error)) throw std::runtime_error(error);
  std::filesystem::rename(part, png);
}

}  // namespace glassfall::gen
