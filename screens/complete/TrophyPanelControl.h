#pragma once
// The label of stars collected over all levels against the most there are, e.g. "57/1200".
#include <string>

#include "engine/scene/Component.h"

namespace gf {
class Text;
}

namespace glassfall {

class TrophyPanelControl : public gf::Behaviour {
 public:
  gf::Ref<gf::Text> levelPassedText;

  void start() override;
  void update() override;

  static std::string label(int stars, int totalLevel);

 private:
  void refresh();
};

}  // namespace glassfall
