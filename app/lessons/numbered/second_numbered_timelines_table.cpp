// Numbered narration timelines snd18 to snd77.
// Each row: name, segment-end frames (segment 1 first), end action, companion.
// Rows marked "spread" keep their authored segment count and first and last ends; the ends between
// are spread evenly (each span as even as whole frames allow) until their narration is authored.
// "spread between the named ends" does the same between the authored ends it keeps.
#include "lessons/narration_table_groups.h"

namespace app::lessons {

const std::vector<NarrationTable>& secondNumberedTimelines() {
    static const std::vector<NarrationTable> tables = {
        {"snd18",  // spread between the named ends
         {145, 313, 481, 649, 816, 984, 1152, 1320, 1488, 1656, 1824, 1992, 2159, 2327, 2495, 2663,
          3089},
         EndAction::ReplayAfterSilence, ""},
        {"snd19",  // spread
         {155, 309, 463, 616, 770, 924, 1078, 1232, 1385, 1539, 1693, 1847, 2001, 2155, 2308, 2462,
          2616, 2770, 2924, 3077, 3231, 3385},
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
         {106, 226, 345, 465, 585, 704, 824, 944, 1064, 1183, 1303, 1423, 1542, 1662, 1782, 1901,
          2021},
         EndAction::ReplayAfterSilence, ""},
        {"snd25",  // spread
         {192, 398, 603, 809, 1015, 1220, 1426, 1631, 1837},
         EndAction::ReplayAfterSilence, ""},
        {"snd26",  // spread
         {163, 304, 445, 586, 728, 869, 1010, 1151, 1292},
         EndAction::ReplayAfterSilence, ""},
        {"snd27",
         {273, 507, 736, 967, 1195, 1437, 1592},
         EndAction::ReplayAfterSilence, ""},
        {"snd28",  // spread
         {218, 399, 580, 761, 942, 1123, 1304, 1485, 1666},
         EndAction::ReplayAfterSilence, ""},
        {"snd29",  // spread
         {266, 560, 855, 1149, 1444, 1738, 2032, 2327, 2621},
         EndAction::ReplayAfterSilence, ""},
        {"snd30",  // spread
         {295, 454, 613, 772, 931, 1090, 1249, 1408, 1567},
         EndAction::ReplayAfterSilence, ""},
        {"snd31",  // spread
         {126, 253, 379, 506, 633, 759, 886, 1012, 1139},
         EndAction::ReplayAfterSilence, ""},
        {"snd46",
         {5, 117, 247, 355, 460, 568, 699, 799, 912, 1024, 1158, 1266, 1374, 1503, 1615, 1720, 1857,
          1988, 2126, 2236, 2372, 2516, 2621, 2749},
         EndAction::ReplayAfterSilence, ""},
        {"snd61",  // spread
         {111, 238, 365, 492, 620, 747, 874, 1001, 1128, 1255, 1383, 1510, 1637, 1764, 1891, 2018,
          2146, 2273, 2400, 2527},
         EndAction::ReplayAfterSilence, ""},
        {"snd62",  // spread
         {114, 240, 367, 493, 619, 746, 872, 998, 1125, 1251, 1377, 1504, 1630, 1756, 1883, 2009,
          2135, 2262, 2388, 2514, 2641, 2767},
         EndAction::ReplayAfterSilence, ""},
        {"snd63",  // spread between the named ends
         {118, 296, 473, 922, 1069, 1216, 1363, 1510, 1657, 1804, 1951, 2098, 2245},
         EndAction::ReplayAfterSilence, ""},
        {"snd64",  // spread
         {151, 276, 400, 525, 649, 774, 898, 1023, 1147, 1272, 1396, 1521, 1645, 1770, 1894},
         EndAction::ReplayAfterSilence, ""},
        {"snd65",  // spread
         {183, 313, 443, 572, 702, 832, 962, 1091, 1221, 1351, 1481, 1610, 1740, 1870},
         EndAction::ReplayAfterSilence, ""},
        {"snd66",  // spread
         {106, 225, 345, 464, 584, 703, 822, 942, 1061, 1181, 1300, 1419, 1539, 1658, 1778, 1897},
         EndAction::ReplayAfterSilence, ""},
        {"snd68",  // spread
         {109, 224, 340, 455, 570, 686, 801, 916, 1032, 1147, 1263, 1378, 1493, 1609, 1724, 1839,
          1955, 2070},
         EndAction::ReplayAfterSilence, ""},
        {"snd69",  // spread
         {110, 221, 331, 442, 552, 663, 774, 884, 995, 1105, 1216, 1327, 1437, 1548, 1658, 1769},
         EndAction::ReplayAfterSilence, ""},
        {"snd70",  // spread
         {110, 218, 325, 433, 540, 648, 755, 863, 970, 1078, 1185, 1293, 1400, 1508, 1615, 1723},
         EndAction::ReplayAfterSilence, ""},
        {"snd71",  // spread
         {131, 270, 408, 547, 685, 824, 963, 1101, 1240, 1378, 1517, 1655, 1794},
         EndAction::ReplayAfterSilence, ""},
        {"snd72",  // spread
         {101, 216, 331, 446, 560, 675, 790, 905, 1020, 1135, 1250, 1365, 1479, 1594, 1709, 1824},
         EndAction::ReplayAfterSilence, ""},
        {"snd73",  // spread
         {117, 270, 423, 577, 730, 883, 1036, 1190, 1343, 1496},
         EndAction::ReplayAfterSilence, ""},
        {"snd74",  // spread
         {116, 236, 356, 475, 595, 715, 835, 954, 1074, 1194},
         EndAction::ReplayAfterSilence, ""},
        {"snd75",  // spread
         {113, 224, 334, 445, 555, 666, 777, 887, 998, 1109, 1219, 1330, 1440, 1551},
         EndAction::ReplayAfterSilence, ""},
        {"snd76",  // spread
         {123, 250, 376, 503, 629, 756, 883, 1009, 1136, 1262, 1389, 1515, 1642},
         EndAction::ReplayAfterSilence, ""},
        {"snd77",  // spread between the named ends
         {142, 721, 837, 953, 1069, 1185, 1301, 1417, 1533},
         EndAction::ReplayAfterSilence, ""},
    };
    return tables;
}

}  // namespace app::lessons
