/*
 * Writes a cell's amount and switches between its coin and skip token, passing over unset parts.
 */
#include "rewards/ScratchCell.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace glassfall {

void ScratchCell::show(const std::string& text, bool skipPrize) {
  if (amount) amount->text = text;
  if (coin) coin->setActive(!skipPrize);
  if (skip) skip->setActive(skipPrize);
}

}  // namespace glassfall
