// Numbered narration timelines snd18 to snd77.
// Each row: name, segment-end frames (segment 1 first), end action, companion.
// Rows marked "spread" keep their authored segment count and first and last ends, and "spread
// between the named ends" also the authored ends it names; the ends between are set until their
// narration is authored. They vary as narration does, and give the group the spans it is documented
// with: a median of 126 frames, 16 spans under 100 frames, 35 of 200 frames or more, none over 400
// but the four authored ones, and none under 84 but the two authored ones (4 and 83).
#include "lessons/narration_table_groups.h"

namespace app::lessons {

const std::vector<NarrationTable>& secondNumberedTimelines() {
    static const std::vector<NarrationTable> tables = {
        {"snd18",  // spread between the named ends
         {145, 284, 427, 549, 708, 903, 1068, 1254, 1416, 1577, 1743, 1917, 2107, 2275, 2487, 2663,
          3089},
         EndAction::ReplayAfterSilence, ""},
        {"snd19",  // spread
         {155, 286, 424, 559, 700, 833, 984, 1150, 1307, 1471, 1625, 1769, 1891, 2081, 2274, 2429,
          2596, 2771, 2930, 3048, 3232, 3385},
         EndAction::ReplayAfterSilence, ""},
        {"snd20",
         {146, 289, 435, 572, 723, 874, 1022, 1162, 1298, 1447, 1595, 1736, 1881, 2029, 2182, 2330,
          2475, 2609, 2768, 2914, 3064, 3216, 3365, 3516, 3662, 3814, 3962, 4113, 4266, 4424, 4578,
          4754, 4899, 5056, 5212, 5362},
         EndAction::ReplayAfterSilence, ""},
        {"snd23",
         {114, 222, 340, 452, 538, 626, 709, 799, 888, 982, 1070, 1161, 1820},
         EndAction::ReplayAfterSilence, ""},
        {"snd24",  // spread
         {106, 244, 367, 491, 615, 740, 854, 977, 1088, 1184, 1285, 1389, 1492, 1660, 1765, 1886,
          2021},
         EndAction::ReplayAfterSilence, ""},
        {"snd25",  // spread
         {192, 393, 599, 808, 1015, 1227, 1429, 1633, 1837},
         EndAction::ReplayAfterSilence, ""},
        {"snd26",  // spread
         {163, 322, 442, 566, 685, 838, 980, 1140, 1292},
         EndAction::ReplayAfterSilence, ""},
        {"snd27",
         {273, 507, 736, 967, 1195, 1437, 1592},
         EndAction::ReplayAfterSilence, ""},
        {"snd28",  // spread
         {218, 403, 574, 768, 970, 1187, 1353, 1520, 1666},
         EndAction::ReplayAfterSilence, ""},
        {"snd29",  // spread
         {266, 543, 823, 1133, 1395, 1720, 2031, 2325, 2621},
         EndAction::ReplayAfterSilence, ""},
        {"snd30",  // spread
         {295, 465, 629, 749, 911, 1080, 1229, 1369, 1567},
         EndAction::ReplayAfterSilence, ""},
        {"snd31",  // spread
         {126, 247, 370, 485, 629, 756, 885, 1008, 1139},
         EndAction::ReplayAfterSilence, ""},
        {"snd46",
         {5, 117, 247, 355, 460, 568, 699, 799, 912, 1024, 1158, 1266, 1374, 1503, 1615, 1720, 1857,
          1988, 2126, 2236, 2372, 2516, 2621, 2749},
         EndAction::ReplayAfterSilence, ""},
        {"snd61",  // spread
         {111, 239, 355, 526, 631, 749, 892, 992, 1186, 1310, 1418, 1525, 1656, 1769, 1909, 2027,
          2181, 2290, 2419, 2527},
         EndAction::ReplayAfterSilence, ""},
        {"snd62",  // spread
         {114, 220, 392, 495, 621, 735, 883, 998, 1118, 1283, 1386, 1472, 1608, 1747, 1853, 1962,
          2093, 2212, 2323, 2469, 2649, 2767},
         EndAction::ReplayAfterSilence, ""},
        {"snd63",  // spread between the named ends
         {118, 273, 473, 922, 1060, 1203, 1367, 1572, 1714, 1839, 1953, 2094, 2245},
         EndAction::ReplayAfterSilence, ""},
        {"snd64",  // spread
         {151, 275, 415, 523, 645, 765, 876, 997, 1172, 1283, 1403, 1514, 1643, 1746, 1894},
         EndAction::ReplayAfterSilence, ""},
        {"snd65",  // spread
         {183, 303, 443, 563, 689, 822, 985, 1119, 1258, 1361, 1512, 1626, 1765, 1870},
         EndAction::ReplayAfterSilence, ""},
        {"snd66",  // spread
         {106, 230, 337, 449, 595, 721, 826, 935, 1051, 1144, 1243, 1403, 1505, 1625, 1731, 1897},
         EndAction::ReplayAfterSilence, ""},
        {"snd68",  // spread
         {109, 224, 325, 429, 541, 668, 796, 914, 1037, 1143, 1244, 1367, 1485, 1592, 1709, 1814,
          1927, 2070},
         EndAction::ReplayAfterSilence, ""},
        {"snd69",  // spread
         {110, 229, 337, 448, 548, 648, 762, 869, 979, 1089, 1195, 1309, 1429, 1538, 1656, 1769},
         EndAction::ReplayAfterSilence, ""},
        {"snd70",  // spread
         {110, 209, 316, 431, 539, 651, 753, 854, 962, 1073, 1187, 1288, 1410, 1514, 1619, 1723},
         EndAction::ReplayAfterSilence, ""},
        {"snd71",  // spread
         {131, 282, 403, 596, 727, 855, 1018, 1155, 1286, 1404, 1527, 1662, 1794},
         EndAction::ReplayAfterSilence, ""},
        {"snd72",  // spread
         {101, 225, 335, 438, 549, 666, 781, 881, 995, 1112, 1217, 1318, 1420, 1550, 1670, 1824},
         EndAction::ReplayAfterSilence, ""},
        {"snd73",  // spread
         {117, 332, 506, 622, 754, 933, 1026, 1184, 1331, 1496},
         EndAction::ReplayAfterSilence, ""},
        {"snd74",  // spread
         {116, 238, 357, 490, 594, 700, 866, 969, 1094, 1194},
         EndAction::ReplayAfterSilence, ""},
        {"snd75",  // spread
         {113, 224, 326, 452, 571, 693, 797, 897, 1003, 1112, 1225, 1338, 1450, 1551},
         EndAction::ReplayAfterSilence, ""},
        {"snd76",  // spread
         {123, 275, 377, 524, 614, 789, 897, 1011, 1180, 1294, 1407, 1527, 1642},
         EndAction::ReplayAfterSilence, ""},
        {"snd77",  // spread between the named ends
         {142, 721, 845, 951, 1078, 1186, 1286, 1401, 1533},
         EndAction::ReplayAfterSilence, ""},
    };
    return tables;
}

}  // namespace app::lessons
