#include "app/lessons/random_tiles_page.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "app/lessons/narration_label.h"
#include "app/shell/tarvel.h"

namespace app::lessons {

namespace {
double systemUniform() {
    static std::mt19937 engine{std::random_device{}()};
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine);
}
}  // namespace

std::function<double()>& RandomTilesPage::uniform() {
    static std::function<double()> source = &systemUniform;
    return source;
}

RandomTilesPage::RandomTilesPage(const rt::SymbolInit& init) : TapToPlayPage(init) {
    // After the item buttons that the base set-up binds on the same frame.
    addFrameScript(1, &RandomTilesPage::dealTiles);
}

int RandomTilesPage::randomRange(int min, int max) {
    // A source may round up to 1.0; the result still stays within min..max, so a pick from the
    // pool never reads past its end.
    return std::clamp(static_cast<int>(std::floor(uniform()() * (max - min + 1))) + min, min, max);
}

int RandomTilesPage::getUniqueIndex() {
    const int j = randomRange(0, static_cast<int>(allIndexDummy.size()) - 1);
    const int k = allIndexDummy[static_cast<size_t>(j)];
    allIndexDummy.erase(allIndexDummy.begin() + j);
    return k;
}

void RandomTilesPage::dealTiles() {
    allIndexDummy.clear();
    for (int k = 1; k <= LETTERS; ++k) allIndexDummy.push_back(k);
    auto* tiles = requireAs<rt::Container>("mcRandomAlim");
    iTotal = tiles ? tiles->numChildren() : 0;
    for (int i = 0; i < iTotal; ++i) {
        // The pool has a letter for LETTERS children; any child after that keeps its authored frame
        // and takes no tap.
        if (allIndexDummy.empty()) break;
        const int k = getUniqueIndex();
        if (auto* tile = dynamic_cast<rt::Clip*>(tiles->getChildAt(i))) {
            tile->gotoAndStop(k);
            tile->on(rt::events::TOUCH_TAP, this, &RandomTilesPage::clickHandler);
        }
    }
}

void RandomTilesPage::clickHandler(rt::Event& e) {
    Tarvel::stopAllSound();
    auto* tile = dynamic_cast<rt::Clip*>(e.currentTarget());
    if (!tile) return;
    sendLabel(segmentLabel(tile->currentFrame()), {narrationTimelineOf(parents)});
}

}  // namespace app::lessons
