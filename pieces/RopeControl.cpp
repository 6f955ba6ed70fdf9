#include "pieces/RopeControl.h"

#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace glassfall {

namespace {
// Hinges `from`'s joint to `to`'s body; a rope with nothing at its end leaves the last joint off
// rather than pinning the last link to the world.
void connect(gf::GameObject* from, gf::GameObject* to) {
  auto* joint = from->getComponent<gf::HingeJoint2D>();
  if (!joint) return;
  gf::Rigidbody2D* body = to ? to->getComponent<gf::Rigidbody2D>() : nullptr;
  joint->setConnectedBody(body);
  joint->setEnabled(body != nullptr);
}
}  // namespace

void RopeControl::onEnable() {
  lr = getComponent<gf::LineRenderer>();
  if (!built_) build();
  RenderLine();
}

void RopeControl::build() {
  built_ = true;
  Nodes.clear();
  Nodes.push_back(gf::Ref<gf::GameObject>(gameObject()));
  gf::GameObject* previous = gameObject();
  for (int i = 0; i < numberOfNodes && node; ++i) {
    gf::GameObject* link = gf::instantiate(node, transform());
    link->transform().setLocalPosition({0, -kLinkSpacing * float(i), 0});
    link->transform().setLocalScale({0.25f, 0.25f, 0.25f});
    connect(previous, link);
    Nodes.push_back(gf::Ref<gf::GameObject>(link));
    previous = link;
  }
  connect(previous, Destiny.get());
  if (Destiny) Nodes.push_back(Destiny);
}

void RopeControl::update() { RenderLine(); }

void RopeControl::RenderLine() {
  if (!lr) return;
  lr->useWorldSpace = true;
  lr->points.clear();
  for (const auto& n : Nodes) {
    if (!n || n->isDestroyPending()) break;
    lr->points.push_back(n->transform().position().xy());
  }
}

gf::ComponentType RopeControl::fieldTable() {
  return gf::ComponentTypeBuilder<RopeControl>("RopeControl")
      .field("Destiny", &RopeControl::Destiny)
      .custom("numberOfNodes", gf::FieldType::Int,
              [](RopeControl& r, const nlohmann::json& v, const gf::FieldContext& ctx) {
                int n = v.get<int>();
                if (n < 1 || n > kMostNodes)
                  ctx.fail("a rope has 1.." + std::to_string(kMostNodes) + " links, not " + std::to_string(n));
                r.numberOfNodes = n;
              })
      .build();
}

}  // namespace glassfall
