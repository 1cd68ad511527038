// Narration timelines of the sound, writing-lesson and ye pages, with their companions.
// Each row: name, segment-end frames (segment 1 first), end action, companion (two for sndMatramask2).
// Rows marked "spread" keep their authored segment count and first and last ends; the ends between
// are spread evenly (each span as even as whole frames allow) until their narration is authored.
// "spread between the named ends" does the same between the authored ends it keeps.
#include "lessons/narration_table_groups.h"

namespace app::lessons {

const std::vector<NarrationTable>& topicTimelines() {
    static const std::vector<NarrationTable> tables = {
        {"sndDhvaniya",
         {130, 247, 365, 492, 613, 743, 857, 970, 1077, 1193, 1309, 1434, 1551, 1674, 1804, 1927,
          2045, 2164, 2280, 2398, 2512, 2620, 2743, 2862, 2978, 3100, 3222, 3333, 3445, 3568, 3693,
          3830, 3954, 4069, 4164, 4291, 4410, 4527, 4679},
         EndAction::ReplayAfterSilence, "sndDhvaniyaIndi"},
        {"sndDhvaniyaIndi",
         {130, 247, 365, 492, 613, 743, 857, 970, 1077, 1193, 1309, 1434, 1551, 1674, 1804, 1927,
          2045, 2164, 2280, 2398, 2512, 2620, 2743, 2862, 2978, 3100, 3222, 3333, 3445, 3568, 3693,
          3830, 3954, 4069, 4164, 4291, 4410, 4527, 4679},
         EndAction::StopOnly, "sndDhvaniya"},
        {"sndLikhai",
         {183, 425, 535, 718, 896, 1087, 1283, 1478, 1670, 1868, 2060, 2220, 2391, 2589, 2800, 2965},
         EndAction::ReplayAfterSilence, "sndLikhaiIndi"},
        {"sndLikhaiIndi",
         {183, 425, 535, 718, 896, 1087, 1283, 1478, 1670, 1868, 2060, 2220, 2391, 2589, 2800, 2965},
         EndAction::Replay, "sndLikhai"},
        {"sndMatramask1",  // spread
         {133, 294, 455, 617, 778, 939, 1100, 1261, 1423, 1584, 1745, 1906, 2067, 2228, 2390, 2551,
          2712, 2873, 3034, 3196, 3357, 3518},
         EndAction::ReplayAfterSilence, "sndMatramask1indi2"},
        {"sndMatramask1indi2",  // spread
         {133, 294, 455, 617, 778, 939, 1100, 1261, 1423, 1584, 1745, 1906, 2067, 2228, 2390, 2551,
          2712, 2873, 3034, 3196, 3357, 3518},
         EndAction::StopOnly, "sndMatramask1"},
        {"sndMatramask2",
         {186, 370, 521, 655, 796, 942, 1129, 1311, 1451, 1637, 1838, 1982, 2121, 2264, 2399, 2564,
          2739, 2887, 3043, 3209, 3356, 3483},
         EndAction::ReplayAfterSilence, "sndMatramask2indi", "sndMatramask2indi2"},
        {"sndMatramask2indi",
         {188, 369, 520, 651, 790, 936, 1123, 1307, 1447, 1636, 1830, 1974, 2109, 2256, 2391, 2553,
          2730, 2878, 3032, 3205, 3352, 3479},
         EndAction::StopOnly, "sndMatramask2"},
        {"sndMatramask2indi2",
         {188, 369, 520, 651, 790, 936, 1123, 1265, 1447, 1603, 1779, 1974, 2109, 2256, 2391, 2538,
          2703, 2878, 3032, 3200, 3367, 3528},
         EndAction::StopOnly, "sndMatramask2"},
        {"sndMatramask3",  // spread
         {176, 341, 507, 672, 838, 1003, 1169, 1334, 1499, 1665, 1830, 1996, 2161, 2327, 2492, 2657,
          2823, 2988, 3154, 3319, 3485, 3650},
         EndAction::ReplayAfterSilence, ""},
        {"sndMatramask4",  // spread
         {187, 350, 513, 676, 839, 1003, 1166, 1329, 1492, 1655, 1818, 1981, 2144, 2307, 2471, 2634,
          2797, 2960, 3123},
         EndAction::ReplayAfterSilence, ""},
        {"sndMatramask5",  // spread
         {145, 314, 483, 652, 820, 989, 1158, 1327, 1496, 1665, 1834, 2003, 2171, 2340, 2509, 2678},
         EndAction::ReplayAfterSilence, ""},
        {"sndChotiYee",
         {158, 325, 487, 638, 798, 961, 1114, 1270, 1412, 1581, 1746, 1908, 2064, 2225, 2374, 2529,
          2690, 2850, 3012, 3166, 3316, 3467, 3615, 3768, 3913, 4052, 4199, 4352, 4506, 4646, 4809,
          4967, 5116, 5270, 5422, 5553, 5845},
         EndAction::ReplayAfterSilence, ""},
        {"sndBadiYee",  // spread
         {158, 313, 467, 622, 777, 932, 1086, 1241, 1396, 1550, 1705, 1860, 2015, 2169, 2324, 2479,
          2633, 2788, 2943, 3098, 3252, 3407, 3562, 3716, 3871, 4026, 4181, 4335, 4490, 4645, 4799,
          4954, 5109, 5264, 5418, 5573},
         EndAction::ReplayAfterSilence, ""},
        {"sndBadiYee2",
         {181, 292, 410, 519, 625, 758, 871, 984},
         EndAction::ReplayAfterSilence, ""},
    };
    return tables;
}

}  // namespace app::lessons
