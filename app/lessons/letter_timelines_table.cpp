// Narration timelines of the letter pages, one per letter of the alphabet.
// Each row: name, segment-end frames (segment 1 first), end action, companion.
// Rows marked "spread" keep their authored segment count and first and last ends; the ends between
// are spread evenly (each span as even as whole frames allow) until their narration is authored.
// "spread between the named ends" does the same between the authored ends it keeps.
#include "lessons/narration_table_groups.h"

namespace app::lessons {

const std::vector<NarrationTable>& letterTimelines() {
    static const std::vector<NarrationTable> tables = {
        {"sndalif",  // spread
         {176, 388, 600, 812, 1024, 1236, 1448, 1660, 1872, 2084},
         EndAction::ReplayAfterSilence, ""},
        {"sndAAAA",
         {230, 350, 455, 566, 673, 779, 884, 994, 1107, 1224, 1474, 1585, 1688, 1789, 1897, 2011,
          2134, 2268, 2382, 2521, 2660},
         EndAction::ReplayAfterSilence, ""},
        {"snBBBB",
         {410, 540, 671, 784, 895, 1000, 1114, 1220, 1436, 1566, 1676, 1794, 1903, 2011, 2120, 2234,
          2369},
         EndAction::ReplayAfterSilence, ""},
        {"sndpppp",  // spread
         {157, 294, 431, 567, 704, 841, 978, 1115, 1252, 1388, 1525, 1662},
         EndAction::ReplayAfterSilence, ""},
        {"sndTay",
         {355, 511, 685, 909, 1080, 1242, 1403, 1572, 1795, 1958, 2168, 2415, 2575, 2695},
         EndAction::ReplayAfterSilence, ""},
        {"sndTayecopy",  // spread
         {152, 331, 510, 689, 867, 1046, 1225, 1404, 1583, 1762, 1940, 2119, 2298},
         EndAction::ReplayAfterSilence, ""},
        {"sndBabu",  // spread
         {122, 250, 378, 506, 634, 761, 889, 1017, 1145, 1273, 1401, 1529, 1657, 1784, 1912, 2040,
          2168, 2296},
         EndAction::ReplayAfterSilence, ""},
        {"sndJeem",  // spread
         {111, 237, 364, 490, 616, 742, 869, 995, 1121, 1247, 1374, 1500, 1626},
         EndAction::ReplayAfterSilence, ""},
        {"sndChy",  // spread
         {111, 234, 357, 480, 603, 726, 848, 971, 1094, 1217, 1340},
         EndAction::ReplayAfterSilence, ""},
        {"sndBadiHay",  // spread
         {123, 249, 375, 500, 626, 752, 878, 1004, 1129, 1255, 1381},
         EndAction::ReplayAfterSilence, ""},
        {"sndKhay",  // spread
         {116, 253, 389, 526, 663, 800, 936, 1073},
         EndAction::ReplayAfterSilence, ""},
        {"sndDalDaalZaalIndi",
         {117, 239, 358, 479, 607, 734, 848, 973, 1102, 1233, 1373, 1608, 1860, 2063},
         EndAction::Replay, "sndDalDaalZaal"},
        {"sndDalDaalZaal",
         {117, 239, 358, 479, 607, 734, 848, 973, 1102, 1233, 1373, 1608, 1860, 2063},
         EndAction::ReplayAfterSilence, "sndDalDaalZaalIndi"},
        {"sndRayday",  // spread
         {107, 244, 381, 518, 655, 792, 929, 1065, 1202, 1339, 1476, 1613, 1750, 1887},
         EndAction::ReplayAfterSilence, ""},
        {"sndZay",  // spread
         {119, 266, 413, 559, 706, 853, 1000, 1146, 1293},
         EndAction::ReplayAfterSilence, ""},
        {"sndSeen",  // spread
         {107, 227, 347, 467, 587, 707, 827, 947, 1067, 1187, 1307},
         EndAction::ReplayAfterSilence, ""},
        {"sndSheen",  // spread
         {115, 241, 367, 493, 619, 746, 872, 998, 1124, 1250},
         EndAction::ReplayAfterSilence, ""},
        {"sndSuwad",
         {73, 139, 206, 275, 474, 572, 691},
         EndAction::ReplayAfterSilence, ""},
        {"sndJuwad",  // spread
         {107, 225, 343, 461, 579, 697, 815, 933, 1051},
         EndAction::ReplayAfterSilence, ""},
        {"sndToe",  // spread
         {96, 230, 363, 497, 630, 764, 897, 1031},
         EndAction::ReplayAfterSilence, ""},
        {"sndZoe",  // spread
         {107, 222, 336, 451, 565, 680, 794, 909, 1023},
         EndAction::ReplayAfterSilence, ""},
        {"sndAin",  // spread
         {107, 232, 358, 483, 608, 733, 859, 984, 1109},
         EndAction::ReplayAfterSilence, ""},
        {"sndGain",  // spread
         {107, 233, 359, 485, 611, 737, 864, 990, 1116, 1242, 1368, 1494},
         EndAction::ReplayAfterSilence, ""},
        {"sndFee",  // spread
         {130, 269, 407, 546, 685, 824, 962, 1101, 1240, 1378, 1517},
         EndAction::ReplayAfterSilence, ""},
        {"sndQaaf",  // spread
         {116, 253, 391, 528, 665, 803, 940, 1077, 1215, 1352, 1490, 1627, 1764, 1902, 2039, 2176,
          2314, 2451},
         EndAction::ReplayAfterSilence, ""},
        {"sndKaaf",  // spread between the named ends
         {100, 195, 290, 385, 481, 576, 671, 766, 825, 936, 1046, 1157, 1267, 1378, 1488, 1599, 1709},
         EndAction::ReplayAfterSilence, ""},
        {"sndgggg",  // spread
         {113, 235, 356, 478, 600, 722, 843, 965, 1087, 1209, 1330, 1452},
         EndAction::ReplayAfterSilence, ""},
        {"sndLLLLLL",  // spread
         {159, 297, 434, 572, 710, 847, 985, 1123, 1260, 1398, 1536, 1673, 1811, 1949, 2086, 2224},
         EndAction::ReplayAfterSilence, ""},
        {"sndMMMMM",  // spread
         {155, 279, 403, 527, 651, 775, 899, 1023, 1147, 1271, 1395, 1519},
         EndAction::ReplayAfterSilence, ""},
    };
    return tables;
}

}  // namespace app::lessons
