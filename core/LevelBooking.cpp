#include "core/LevelBooking.h"

#include <algorithm>

#include "core/LevelProgress.h"
#include "core/PrefKeys.h"
#include "engine/storage/KeyValueStore.h"

namespace glassfall {

namespace {
constexpr int kCoinsPerStar = 10;
constexpr int kMaxStars = 3;
}  // namespace

LevelBooking LevelBooking::book(LevelProgress* progress, gf::KeyValueStore& store, int level, int stars, int sceneCount,
                                int totalLevel) {
  LevelBooking b;
  b.nextLevel = level + 1 < sceneCount ? level + 1 : 1;
  const int entries = progress ? static_cast<int>(progress->mainObject.Level_Info.size()) : 0;
  const bool known = level >= 1 && level <= entries;
  const int best = known ? progress->GetLevelStarTaken(level) : kMaxStars;
  const int earned = std::clamp(stars, 0, kMaxStars);
  if (best < earned) b.reward = (earned - best) * kCoinsPerStar;

  const auto storeWrites = [&] {
    if (b.reward > 0) Keys::Coin.set(store, saturatingAdd(Keys::Coin.get(store), b.reward));
    Keys::CurrentLevel.set(store, b.nextLevel);
  };
  if (!progress) {
    store.transaction(storeWrites);
    return b;
  }
  progress->change(
      [&](MainObjectData& data) {
        if (b.reward > 0) data.Level_Info[level - 1].Level_Star_Number = earned;
        const int next = level + 1;
        if (next >= 1 && next <= totalLevel && next <= entries) data.Level_Info[next - 1].Level_Progress_Status = 1;
      },
      storeWrites);
  return b;
}

}  // namespace glassfall
