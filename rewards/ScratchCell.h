#pragma once
// One prize cell of the scratch card: its amount, and a coin or a skip token beside it. The cell's
// template adds this and names the parts; the card fills cells through it.
#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace gf {
class Text;
}  // namespace gf

namespace glassfall {

class ScratchCell : public gf::Behaviour {
 public:
  gf::Ref<gf::Text> amount;
  gf::Ref<gf::GameObject> coin, skip;

  // Shows `text` as the amount, with the skip token when `skipPrize`, else the coin.
  void show(const std::string& text, bool skipPrize);
};

}  // namespace glassfall
