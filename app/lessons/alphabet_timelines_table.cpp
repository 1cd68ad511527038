// Narration timelines of the picture, alphabet and vowel-mark lessons.
// Each row: name, segment-end frames (segment 1 first), end action, companion.
// Rows marked "spread" keep their authored segment count and first and last ends; the ends between
// are spread evenly (each span as even as whole frames allow) until their narration is authored.
// "spread between the named ends" does the same between the authored ends it keeps.
#include "lessons/narration_table_groups.h"

namespace app::lessons {

const std::vector<NarrationTable>& alphabetTimelines() {
    static const std::vector<NarrationTable> tables = {
        {"sndPics",
         {149, 388, 608, 818, 1036, 1252, 1472, 1702, 1927, 2150, 2401, 2642, 2902, 3151, 3388, 3727,
          3967, 4270, 4508, 4754, 4990, 5235, 5438, 5682, 5907, 6148, 6364, 6588, 6821, 7056, 7294,
          7529, 7800, 8033, 8256, 8471, 8739},
         EndAction::ReplayAfterSilence, ""},
        {"snd_Hurufe_Tahazzi",
         {91, 262, 410, 576, 742, 897, 1082, 1236, 1404, 1556, 1723, 1882, 2043, 2211, 2388, 2546,
          2700, 2852, 3010, 3166, 3323, 3470, 3628, 3774, 3926, 4074, 4227, 4382, 4543, 4705, 4872,
          5040, 5207, 5360, 5540, 5705, 5876, 6028, 6215, 6274, 6405, 7032, 7148, 7402},
         EndAction::ReplayAfterSilence, ""},
        {"snderab",
         {112, 282, 468, 647, 815, 988, 1162, 1332, 1494, 1665, 1905},
         EndAction::ReplayAfterSilence, ""},
        {"sndZabarWale",  // spread
         {181, 357, 533, 709, 886, 1062, 1238, 1414, 1590, 1766, 1943, 2119, 2295, 2471, 2647, 2823,
          2999, 3176, 3352, 3528, 3704, 3880, 4056, 4233, 4409, 4585, 4761, 4937, 5113, 5289, 5466,
          5642, 5818, 5994, 6170, 6346, 6523, 6699, 6875, 7051},
         EndAction::ReplayAfterSilence, ""},
        {"sndZairWale",  // spread
         {117, 244, 371, 498, 625, 752, 879, 1006, 1133, 1260, 1387, 1514, 1641, 1768, 1895, 2022,
          2149, 2276, 2403, 2530, 2657, 2784, 2911, 3038, 3165, 3292, 3419, 3546, 3673, 3800, 3927,
          4054, 4181, 4308, 4435, 4562, 4689, 4816, 4943, 5070},
         EndAction::ReplayAfterSilence, ""},
        {"sndPaishWale",  // spread
         {134, 302, 469, 637, 805, 972, 1140, 1307, 1475, 1643, 1810, 1978, 2146, 2313, 2481, 2649,
          2816, 2984, 3152, 3319, 3487, 3654, 3822, 3990, 4157, 4325, 4493, 4660, 4828, 4996, 5163,
          5331, 5499, 5666, 5834, 6001, 6169, 6337, 6504, 6672},
         EndAction::ReplayAfterSilence, ""},
        {"sndPaishZairZabarMix",  // spread
         {141, 302, 464, 625, 786, 948, 1109, 1270, 1432, 1593, 1754, 1916, 2077, 2238, 2400, 2561,
          2722, 2884, 3045, 3206, 3368, 3529, 3690, 3852, 4013, 4174, 4336, 4497, 4658, 4820, 4981,
          5142, 5304, 5465, 5626, 5788, 5949},
         EndAction::ReplayAfterSilence, ""},
    };
    return tables;
}

}  // namespace app::lessons
