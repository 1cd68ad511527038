#pragma once
// The page of random letter tiles: a tap-to-play page whose mcRandomAlim holds letter tiles.
// Each showing deals the tiles distinct letters drawn at random from the alphabet's LETTERS; a tap on a tile
// narrates its letter (segment k for letter k).
#include <functional>
#include <vector>

#include "app/lessons/tap_to_play_page.h"
#include "app/shell/constants.h"

namespace app::lessons {

class RandomTilesPage : public TapToPlayPage {
public:
    static constexpr int LETTERS = Constants::LETTERS;

    explicit RandomTilesPage(const rt::SymbolInit& init);

    void clickHandler(rt::Event& e);

    // A uniform integer from min to max, both included.
    static int randomRange(int min, int max);
    // Takes a letter number from the pool at random.
    int getUniqueIndex();

    // The source of uniform numbers in [0, 1); tests may replace it.
    static std::function<double()>& uniform();

private:
    void dealTiles();

    std::vector<int> allIndexDummy;  // letter numbers not yet given to a tile
    int iTotal = 0;
};

}  // namespace app::lessons
