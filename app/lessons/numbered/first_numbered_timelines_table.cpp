// Numbered narration timelines snd100 to snd133 and the pair snd10Combinedwo / snd10CombinedwoIndi.
// Each row: name, segment-end frames (segment 1 first), end action, companion.
// Rows marked "spread" keep their authored segment count and first and last ends; the ends between
// are spread evenly (each span as even as whole frames allow) until their narration is authored.
// "spread between the named ends" does the same between the authored ends it keeps.
#include "lessons/narration_table_groups.h"

namespace app::lessons {

const std::vector<NarrationTable>& firstNumberedTimelines() {
    static const std::vector<NarrationTable> tables = {
        {"snd10Combinedwo",
         {167, 331, 494, 660, 841, 988, 1181, 1362, 1556, 1730, 1913, 2081, 2599},
         EndAction::ReplayAfterSilence, "snd10CombinedwoIndi"},
        {"snd10CombinedwoIndi",
         {167, 331, 494, 660, 841, 988, 1181, 1362, 1556, 1730, 1913, 2081, 2599},
         EndAction::StopOnly, "snd10Combinedwo"},
        {"snd100",  // spread
         {176, 344, 511, 679, 846},
         EndAction::ReplayAfterSilence, ""},
        {"snd101",  // spread
         {176, 339, 502, 665, 828},
         EndAction::ReplayAfterSilence, ""},
        {"snd102",  // spread
         {136, 296, 456, 616},
         EndAction::ReplayAfterSilence, ""},
        {"snd103",  // spread
         {114, 225, 336, 448, 559, 670, 781, 892, 1003, 1115, 1226, 1337},
         EndAction::ReplayAfterSilence, ""},
        {"snd104",  // spread
         {117, 227, 336, 446, 555, 665, 775, 884, 994, 1103, 1213, 1323, 1432, 1542, 1651, 1761},
         EndAction::ReplayAfterSilence, ""},
        {"snd105",  // spread
         {156, 295, 433, 572, 710, 849},
         EndAction::ReplayAfterSilence, ""},
        {"snd106",  // spread
         {160, 323, 486, 649},
         EndAction::ReplayAfterSilence, ""},
        {"snd107",  // spread
         {105, 213, 320, 428, 535, 643, 750, 858, 966, 1073, 1181, 1288, 1396, 1503, 1611, 1718, 1826},
         EndAction::ReplayAfterSilence, ""},
        {"snd108",  // spread
         {158, 306, 455, 603, 752, 900},
         EndAction::ReplayAfterSilence, ""},
        {"snd109",  // spread
         {141, 293, 445, 596, 748},
         EndAction::ReplayAfterSilence, ""},
        {"snd110",  // spread
         {112, 225, 338, 451, 564, 677, 790, 902, 1015, 1128, 1241, 1354, 1467},
         EndAction::ReplayAfterSilence, ""},
        {"snd111",  // spread
         {106, 240, 374, 509, 643, 777},
         EndAction::ReplayAfterSilence, ""},
        {"snd112",
         {136, 288, 424, 584},
         EndAction::ReplayAfterSilence, ""},
        {"snd113",
         {73, 139, 200, 267, 330, 402, 491, 554, 614, 674, 737, 829, 930, 1029, 1126, 1206, 1315},
         EndAction::ReplayAfterSilence, ""},
        {"snd114",  // spread
         {144, 287, 430, 574, 717, 860},
         EndAction::ReplayAfterSilence, ""},
        {"snd115",  // spread
         {149, 299, 449, 598, 748},
         EndAction::ReplayAfterSilence, ""},
        {"snd116",  // spread
         {115, 222, 329, 436, 543, 650, 757, 864, 971, 1078, 1185, 1292, 1399, 1506, 1613, 1720, 1827},
         EndAction::ReplayAfterSilence, ""},
        {"snd117",  // spread
         {167, 339, 510, 682, 854, 1025, 1197},
         EndAction::ReplayAfterSilence, ""},
        {"snd118",  // spread
         {165, 334, 502, 671, 839, 1008},
         EndAction::ReplayAfterSilence, ""},
        {"snd119",  // spread
         {117, 226, 335, 444, 553, 662, 771, 880, 989, 1097, 1206, 1315, 1424, 1533, 1642, 1751, 1860},
         EndAction::ReplayAfterSilence, ""},
        {"snd120",  // spread
         {175, 335, 495, 656, 816, 976},
         EndAction::ReplayAfterSilence, ""},
        {"snd121",  // spread
         {118, 228, 338, 448, 558, 668, 778, 888, 998, 1108, 1218, 1328, 1438, 1548, 1658, 1768, 1878},
         EndAction::ReplayAfterSilence, ""},
        {"snd122",  // spread
         {157, 301, 445, 589, 732, 876, 1020},
         EndAction::ReplayAfterSilence, ""},
        {"snd123",  // spread
         {136, 303, 471, 638, 805},
         EndAction::ReplayAfterSilence, ""},
        {"snd124",  // spread
         {108, 213, 318, 423, 528, 633, 738, 843, 948, 1053, 1158, 1263, 1368, 1473, 1578, 1683},
         EndAction::ReplayAfterSilence, ""},
        {"snd125",  // spread
         {112, 254, 396, 538, 679, 821, 963},
         EndAction::ReplayAfterSilence, ""},
        {"snd126",  // spread
         {150, 307, 464, 622, 779, 936},
         EndAction::ReplayAfterSilence, ""},
        {"snd127",  // spread
         {115, 225, 334, 444, 553, 663, 773, 882, 992, 1101, 1211, 1321, 1430, 1540, 1649, 1759},
         EndAction::ReplayAfterSilence, ""},
        {"snd128",  // spread
         {160, 314, 467, 621, 775, 928, 1082},
         EndAction::ReplayAfterSilence, ""},
        {"snd129",
         {117, 230, 348, 459, 568, 686, 801, 912, 1036, 1156, 1268, 1376, 1490, 1609, 1737, 1885,
          2085},
         EndAction::ReplayAfterSilence, ""},
        {"snd130",  // spread
         {136, 313, 490, 667, 843, 1020, 1197},
         EndAction::ReplayAfterSilence, ""},
        {"snd131",  // spread
         {160, 343, 525, 708},
         EndAction::ReplayAfterSilence, ""},
        {"snd132",  // spread between the named ends
         {62, 175, 285, 395, 505, 615, 725, 835, 945, 1056, 1166, 1276, 1386, 1496, 1606, 1716, 1826},
         EndAction::ReplayAfterSilence, ""},
        {"snd133",  // spread
         {143, 279, 416, 552, 689, 825},
         EndAction::ReplayAfterSilence, ""},
    };
    return tables;
}

}  // namespace app::lessons
