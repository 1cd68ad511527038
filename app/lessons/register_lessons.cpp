#include "app/lessons/register_lessons.h"

#include <string>

#include "app/lessons/alphabet_page.h"
#include "app/lessons/language_frames_page.h"
#include "app/lessons/narration_tables.h"
#include "app/lessons/narration_timeline.h"
#include "app/lessons/random_tiles_page.h"
#include "app/lessons/tap_to_play_page.h"

namespace app {

void registerLessonClasses(rt::ClassRegistry& registry) {
    using namespace lessons;
    // One class for every timeline: each symbol's own table sets its segment ends.
    for (const auto& table : narrationTables()) registry.add<NarrationTimeline>(std::string(table.name));
    // Generated tap-to-play pages share one linkage; the named ones link by their own names.
    for (const char* page :
         {"TapToPlayPage", "alif_wale", "chote10_1_mc", "badi_ye_ke_sath", "likhai_clip", "mcAllCharsExtra"})
        registry.add<TapToPlayPage>(page);
    registry.add<LanguageFramesPage>("mcHurfMilana22");
    registry.add<RandomTilesPage>("mcAllCharsRandom");
    registry.add<AlphabetPage>("all_chars_show");
}

}  // namespace app
