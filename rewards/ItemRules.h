#pragma once
// The one pattern of the store's three item grids. Every item is in use (one per kind), owned or
// not owned, kept in the key/value store. Pressing a not-owned item buys it, or opens the coin
// shop when the coins do not suffice; pressing an owned one puts it in use; the item in use
// ignores the press. The last item of a kind is the special item: always free, never owned, put
// in use by one press.
#include <functional>
#include <vector>

#include "core/PrefKeys.h"

namespace gf {
class Behaviour;
class Text;
class GameObject;
class Prefab;
}  // namespace gf

namespace glassfall {

struct ItemKind {
  const IntPref& inUse;        // "Theme": the item in use
  const IntPrefFamily& owned;  // "Theme" + n: 1 when owned
  const std::vector<int>* prices;
  int price(int n) const;
};

enum class ItemState { InUse, Owned, NotOwned };

class ItemRules {
 public:
  static ItemKind themes();
  static ItemKind ballSets();
  static ItemKind glassColours();

  static ItemState state(const ItemKind& kind, int n);

  // The parts every item button shows its state with; any may be missing.
  struct Look {
    gf::GameObject* coinIcon;
    gf::GameObject* inUseMark;
    gf::Text* useText;  // "USE" / "USING"
    gf::Text* priceText;
  };
  // In use: the mark and "USING"; owned: "USE"; not owned: the coin and the price. A special item
  // shows none of them (its own look says it is free).
  static void draw(const Look& look, ItemState state, int price, bool special);

  enum class Press { Nothing, ShopOpened, Bought, Selected };
  // The press rule. A purchase is stored (ownership, then balance) before anything shows it, and
  // tells the store (`storePanel`) to count its coins down. Bought and Selected leave n in use.
  static Press press(const ItemKind& kind, int n, bool special, gf::GameObject* shopPanel, gf::GameObject* storePanel);

  // A grid's first showing: one copy of `item` per index under `builder`, in index order, each set
  // up by `setUp` (index) before it is activated. Every showing scrolls the scroll view holding
  // the builder back to the top.
  static void buildGrid(gf::Behaviour& builder, const gf::Prefab& item, int count, bool& buttonCreated,
                        const std::function<void(gf::GameObject*, int)>& setUp);
};

}  // namespace glassfall
