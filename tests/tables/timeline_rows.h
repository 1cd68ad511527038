/*
 * Supplies the expected values as three read-only lists, each built on the first call of its
 * function and handed out by const reference. The timeline's name ties them together: a row gives
 * the count, the first end and the last end, an end list gives every end for some of those
 * timelines, and a single end pins one segment of a few others. No list is derived from another,
 * so a frame that stands in two of them has to be changed in both. The header compares nothing
 * itself; a test that includes it looks up the same name in the tables and checks the values.
 */
#pragma once
// The timeline rows as the book documents them: segments, end action, first and last end,
// companions and, where fixed, the page. Kept apart from the tables so the two are checked against
// each other.
#include <string_view>
#include <vector>

#include "tables/narration.h"

namespace tables_test {

// Rows are filled by position, and four of the fields are plain ints. Two numbers in the wrong
// order still compile, so keep to the order declared here: in {"sndSuwad", 7, ..., 73, 691, {}, 0}
// the 7 is the count, 73 and 691 are frames and 0 is the page.
struct TimelineRow {
    // A view, not a copy. It stays valid because the rows are made from string literals, which
    // live as long as the program; a row made from a temporary std::string would be left pointing
    // at freed memory. The spelling, including case, must match the other lists here exactly, or a
    // lookup by name finds nothing.
    std::string_view name;
    // Number of segments, which is also the number of ends, as each segment has one. For a
    // timeline with a full list below it equals that list's length: sndBadiYee2 has 8 here and
    // eight frames there. Over all the rows the counts add up to 2065.
    int segments;
    // Companions may share every frame and still differ here: sndDalDaalZaal has
    // ReplayAfterSilence and sndDalDaalZaalIndi has Replay. Three rows use Replay, five use
    // StopOnly and the other 132 use ReplayAfterSilence.
    tables::EndAction endAction;
    // Frame on which segment 1 ends, not its length. The values run from 5 for snd46 to 410 for
    // snBBBB, so a very low number is not by itself a slip.
    int firstEnd;
    // Frame on which the last segment ends, the one numbered `segments`. It is an absolute frame
    // like firstEnd, so the two can be subtracted: for snd112, 584 - 136 = 448 frames cover
    // segments 2 to 4. The range is from 584, for that same row, to 8739 for sndPics.
    int lastEnd;
    // A list because sndMatramask2 has two companions; the other rows have one or none. Links are
    // written on both sides, so adding or renaming a companion means editing both rows. The two
    // companions of sndMatramask2 name it but not each other. Being companions does not promise
    // equal ends: sndMatramask2 runs from 186 to 3483 and sndMatramask2indi from 188 to 3479.
    std::vector<std::string_view> companions;
    // 0 means that no page is fixed. The rows from snd78_1327 to snd99_1413 have pages from 116 to
    // 138, with 117 left out, and both snd9 rows have page 11. Since two rows share that page, a
    // page number can't serve as a key.
    int page;
};

using tables::EndAction;

// In the order of the book's lists.
inline const std::vector<TimelineRow>& documentedRows() {
    // Built once, on the first call, and never changed afterwards; the language makes that first
    // call safe from several threads. Because the function is inline, all source files that
    // include the header share this one list. It has 140 rows, so a new timeline needs its row
    // here and new totals wherever those are tested.
    static const std::vector<TimelineRow> rows = {
        {"sndalif", 10, EndAction::ReplayAfterSilence, 176, 2084, {}, 0},
        {"sndAAAA", 21, EndAction::ReplayAfterSilence, 230, 2660, {}, 0},
        {"snBBBB", 17, EndAction::ReplayAfterSilence, 410, 2369, {}, 0},
        {"sndpppp", 12, EndAction::ReplayAfterSilence, 157, 1662, {}, 0},
        {"sndTay", 14, EndAction::ReplayAfterSilence, 355, 2695, {}, 0},
        {"sndTayecopy", 13, EndAction::ReplayAfterSilence, 152, 2298, {}, 0},
        {"sndBabu", 18, EndAction::ReplayAfterSilence, 122, 2296, {}, 0},
        {"sndJeem", 13, EndAction::ReplayAfterSilence, 111, 1626, {}, 0},
        {"sndChy", 11, EndAction::ReplayAfterSilence, 111, 1340, {}, 0},
        {"sndBadiHay", 11, EndAction::ReplayAfterSilence, 123, 1381, {}, 0},
        {"sndKhay", 8, EndAction::ReplayAfterSilence, 116, 1073, {}, 0},
        {"sndDalDaalZaalIndi", 14, EndAction::Replay, 117, 2063, {"sndDalDaalZaal"}, 0},
        {"sndDalDaalZaal", 14, EndAction::ReplayAfterSilence, 117, 2063, {"sndDalDaalZaalIndi"}, 0},
        {"sndRayday", 14, EndAction::ReplayAfterSilence, 107, 1887, {}, 0},
        {"sndZay", 9, EndAction::ReplayAfterSilence, 119, 1293, {}, 0},
        {"sndSeen", 11, EndAction::ReplayAfterSilence, 107, 1307, {}, 0},
        {"sndSheen", 10, EndAction::ReplayAfterSilence, 115, 1250, {}, 0},
        {"sndSuwad", 7, EndAction::ReplayAfterSilence, 73, 691, {}, 0},
        {"sndJuwad", 9, EndAction::ReplayAfterSilence, 107, 1051, {}, 0},
        {"sndToe", 8, EndAction::ReplayAfterSilence, 96, 1031, {}, 0},
        {"sndZoe", 9, EndAction::ReplayAfterSilence, 107, 1023, {}, 0},
        {"sndAin", 9, EndAction::ReplayAfterSilence, 107, 1109, {}, 0},
        {"sndGain", 12, EndAction::ReplayAfterSilence, 107, 1494, {}, 0},
        {"sndFee", 11, EndAction::ReplayAfterSilence, 130, 1517, {}, 0},
        {"sndQaaf", 18, EndAction::ReplayAfterSilence, 116, 2451, {}, 0},
        {"sndKaaf", 17, EndAction::ReplayAfterSilence, 100, 1709, {}, 0},
        {"sndgggg", 12, EndAction::ReplayAfterSilence, 113, 1452, {}, 0},
        {"sndLLLLLL", 16, EndAction::ReplayAfterSilence, 159, 2224, {}, 0},
        {"sndMMMMM", 12, EndAction::ReplayAfterSilence, 155, 1519, {}, 0},
        {"sndPics", 37, EndAction::ReplayAfterSilence, 149, 8739, {}, 0},
        {"snd_Hurufe_Tahazzi", 44, EndAction::ReplayAfterSilence, 91, 7402, {}, 0},
        {"snderab", 11, EndAction::ReplayAfterSilence, 112, 1905, {}, 0},
        {"sndZabarWale", 40, EndAction::ReplayAfterSilence, 181, 7051, {}, 0},
        {"sndZairWale", 40, EndAction::ReplayAfterSilence, 117, 5070, {}, 0},
        {"sndPaishWale", 40, EndAction::ReplayAfterSilence, 134, 6672, {}, 0},
        {"sndPaishZairZabarMix", 37, EndAction::ReplayAfterSilence, 141, 5949, {}, 0},
        {"sndDhvaniya", 39, EndAction::ReplayAfterSilence, 130, 4679, {"sndDhvaniyaIndi"}, 0},
        {"sndDhvaniyaIndi", 39, EndAction::StopOnly, 130, 4679, {"sndDhvaniya"}, 0},
        {"sndLikhai", 16, EndAction::ReplayAfterSilence, 183, 2965, {"sndLikhaiIndi"}, 0},
        {"sndLikhaiIndi", 16, EndAction::Replay, 183, 2965, {"sndLikhai"}, 0},
        {"sndMatramask1", 22, EndAction::ReplayAfterSilence, 133, 3518, {"sndMatramask1indi2"}, 0},
        {"sndMatramask1indi2", 22, EndAction::StopOnly, 133, 3518, {"sndMatramask1"}, 0},
        {"sndMatramask2", 22, EndAction::ReplayAfterSilence, 186, 3483, {"sndMatramask2indi", "sndMatramask2indi2"}, 0},
        {"sndMatramask2indi", 22, EndAction::StopOnly, 188, 3479, {"sndMatramask2"}, 0},
        {"sndMatramask2indi2", 22, EndAction::StopOnly, 188, 3528, {"sndMatramask2"}, 0},
        {"sndMatramask3", 22, EndAction::ReplayAfterSilence, 176, 3650, {}, 0},
        {"sndMatramask4", 19, EndAction::ReplayAfterSilence, 187, 3123, {}, 0},
        {"sndMatramask5", 16, EndAction::ReplayAfterSilence, 145, 2678, {}, 0},
        {"sndChotiYee", 37, EndAction::ReplayAfterSilence, 158, 5845, {}, 0},
        {"sndBadiYee", 36, EndAction::ReplayAfterSilence, 158, 5573, {}, 0},
        {"sndBadiYee2", 8, EndAction::ReplayAfterSilence, 181, 984, {}, 0},
        {"snd10Combinedwo", 13, EndAction::ReplayAfterSilence, 167, 2599, {"snd10CombinedwoIndi"}, 0},
        {"snd10CombinedwoIndi", 13, EndAction::StopOnly, 167, 2599, {"snd10Combinedwo"}, 0},
        {"snd100", 5, EndAction::ReplayAfterSilence, 176, 846, {}, 0},
        {"snd101", 5, EndAction::ReplayAfterSilence, 176, 828, {}, 0},
        {"snd102", 4, EndAction::ReplayAfterSilence, 136, 616, {}, 0},
        {"snd103", 12, EndAction::ReplayAfterSilence, 114, 1337, {}, 0},
        {"snd104", 16, EndAction::ReplayAfterSilence, 117, 1761, {}, 0},
        {"snd105", 6, EndAction::ReplayAfterSilence, 156, 849, {}, 0},
        {"snd106", 4, EndAction::ReplayAfterSilence, 160, 649, {}, 0},
        {"snd107", 17, EndAction::ReplayAfterSilence, 105, 1826, {}, 0},
        {"snd108", 6, EndAction::ReplayAfterSilence, 158, 900, {}, 0},
        {"snd109", 5, EndAction::ReplayAfterSilence, 141, 748, {}, 0},
        {"snd110", 13, EndAction::ReplayAfterSilence, 112, 1467, {}, 0},
        {"snd111", 6, EndAction::ReplayAfterSilence, 106, 777, {}, 0},
        {"snd112", 4, EndAction::ReplayAfterSilence, 136, 584, {}, 0},
        {"snd113", 17, EndAction::ReplayAfterSilence, 73, 1315, {}, 0},
        {"snd114", 6, EndAction::ReplayAfterSilence, 144, 860, {}, 0},
        {"snd115", 5, EndAction::ReplayAfterSilence, 149, 748, {}, 0},
        {"snd116", 17, EndAction::ReplayAfterSilence, 115, 1827, {}, 0},
        {"snd117", 7, EndAction::ReplayAfterSilence, 167, 1197, {}, 0},
        {"snd118", 6, EndAction::ReplayAfterSilence, 165, 1008, {}, 0},
        {"snd119", 17, EndAction::ReplayAfterSilence, 117, 1860, {}, 0},
        {"snd120", 6, EndAction::ReplayAfterSilence, 175, 976, {}, 0},
        {"snd121", 17, EndAction::ReplayAfterSilence, 118, 1878, {}, 0},
        {"snd122", 7, EndAction::ReplayAfterSilence, 157, 1020, {}, 0},
        {"snd123", 5, EndAction::ReplayAfterSilence, 136, 805, {}, 0},
        {"snd124", 16, EndAction::ReplayAfterSilence, 108, 1683, {}, 0},
        {"snd125", 7, EndAction::ReplayAfterSilence, 112, 963, {}, 0},
        {"snd126", 6, EndAction::ReplayAfterSilence, 150, 936, {}, 0},
        {"snd127", 16, EndAction::ReplayAfterSilence, 115, 1759, {}, 0},
        {"snd128", 7, EndAction::ReplayAfterSilence, 160, 1082, {}, 0},
        {"snd129", 17, EndAction::ReplayAfterSilence, 117, 2085, {}, 0},
        {"snd130", 7, EndAction::ReplayAfterSilence, 136, 1197, {}, 0},
        {"snd131", 4, EndAction::ReplayAfterSilence, 160, 708, {}, 0},
        {"snd132", 17, EndAction::ReplayAfterSilence, 62, 1826, {}, 0},
        {"snd133", 6, EndAction::ReplayAfterSilence, 143, 825, {}, 0},
        {"snd18", 17, EndAction::ReplayAfterSilence, 145, 3089, {}, 0},
        {"snd19", 22, EndAction::ReplayAfterSilence, 155, 3385, {}, 0},
        {"snd20", 36, EndAction::ReplayAfterSilence, 146, 5362, {}, 0},
        {"snd23", 13, EndAction::ReplayAfterSilence, 114, 1820, {}, 0},
        {"snd24", 17, EndAction::ReplayAfterSilence, 106, 2021, {}, 0},
        {"snd25", 9, EndAction::ReplayAfterSilence, 192, 1837, {}, 0},
        {"snd26", 9, EndAction::ReplayAfterSilence, 163, 1292, {}, 0},
        {"snd27", 7, EndAction::ReplayAfterSilence, 273, 1592, {}, 0},
        {"snd28", 9, EndAction::ReplayAfterSilence, 218, 1666, {}, 0},
        {"snd29", 9, EndAction::ReplayAfterSilence, 266, 2621, {}, 0},
        {"snd30", 9, EndAction::ReplayAfterSilence, 295, 1567, {}, 0},
        {"snd31", 9, EndAction::ReplayAfterSilence, 126, 1139, {}, 0},
        {"snd46", 24, EndAction::ReplayAfterSilence, 5, 2749, {}, 0},
        {"snd61", 20, EndAction::ReplayAfterSilence, 111, 2527, {}, 0},
        {"snd62", 22, EndAction::ReplayAfterSilence, 114, 2767, {}, 0},
        {"snd63", 13, EndAction::ReplayAfterSilence, 118, 2245, {}, 0},
        {"snd64", 15, EndAction::ReplayAfterSilence, 151, 1894, {}, 0},
        {"snd65", 14, EndAction::ReplayAfterSilence, 183, 1870, {}, 0},
        {"snd66", 16, EndAction::ReplayAfterSilence, 106, 1897, {}, 0},
        {"snd68", 18, EndAction::ReplayAfterSilence, 109, 2070, {}, 0},
        {"snd69", 16, EndAction::ReplayAfterSilence, 110, 1769, {}, 0},
        {"snd70", 16, EndAction::ReplayAfterSilence, 110, 1723, {}, 0},
        {"snd71", 13, EndAction::ReplayAfterSilence, 131, 1794, {}, 0},
        {"snd72", 16, EndAction::ReplayAfterSilence, 101, 1824, {}, 0},
        {"snd73", 10, EndAction::ReplayAfterSilence, 117, 1496, {}, 0},
        {"snd74", 10, EndAction::ReplayAfterSilence, 116, 1194, {}, 0},
        {"snd75", 14, EndAction::ReplayAfterSilence, 113, 1551, {}, 0},
        {"snd76", 13, EndAction::ReplayAfterSilence, 123, 1642, {}, 0},
        {"snd77", 9, EndAction::ReplayAfterSilence, 142, 1533, {}, 0},
        {"snd78_1327", 12, EndAction::ReplayAfterSilence, 117, 1412, {}, 116},
        {"snd79_1333", 17, EndAction::ReplayAfterSilence, 112, 1955, {}, 118},
        {"snd80_1337", 11, EndAction::ReplayAfterSilence, 136, 1534, {}, 119},
        {"snd81_1341", 10, EndAction::ReplayAfterSilence, 136, 1338, {}, 120},
        {"snd82_1345", 20, EndAction::ReplayAfterSilence, 97, 1879, {}, 121},
        {"snd83_1349", 20, EndAction::ReplayAfterSilence, 121, 2232, {}, 122},
        {"snd84_1353", 15, EndAction::ReplayAfterSilence, 113, 1727, {}, 123},
        {"snd85_1357", 17, EndAction::ReplayAfterSilence, 113, 1869, {}, 124},
        {"snd86_1361", 18, EndAction::ReplayAfterSilence, 90, 1770, {}, 125},
        {"snd87_1365", 7, EndAction::ReplayAfterSilence, 150, 1020, {}, 126},
        {"snd88_1369", 9, EndAction::ReplayAfterSilence, 136, 1183, {}, 127},
        {"snd89_1373", 9, EndAction::ReplayAfterSilence, 117, 1091, {}, 128},
        {"snd90_1377", 10, EndAction::ReplayAfterSilence, 108, 1232, {}, 129},
        {"snd91_1381", 17, EndAction::ReplayAfterSilence, 107, 1906, {}, 130},
        {"snd92_1385", 16, EndAction::ReplayAfterSilence, 100, 1889, {}, 131},
        {"snd93_1389", 10, EndAction::ReplayAfterSilence, 157, 1350, {}, 132},
        {"snd94_1393", 6, EndAction::ReplayAfterSilence, 170, 957, {}, 133},
        {"snd95_1397", 16, EndAction::ReplayAfterSilence, 115, 1746, {}, 134},
        {"snd96_1401", 6, EndAction::ReplayAfterSilence, 165, 949, {}, 135},
        {"snd97_1405", 17, EndAction::ReplayAfterSilence, 111, 2003, {}, 136},
        {"snd98_1409", 6, EndAction::ReplayAfterSilence, 136, 789, {}, 137},
        {"snd99_1413", 6, EndAction::ReplayAfterSilence, 136, 841, {}, 138},
        {"snd9_464", 28, EndAction::ReplayAfterSilence, 167, 4613, {"snd9indi_462"}, 11},
        {"snd9indi_462", 28, EndAction::Replay, 167, 4613, {"snd9_464"}, 11},
    };
    // Returned by reference to a static, so callers may keep references to rows, or iterators, for
    // as long as the program runs.
    return rows;
}

// Timelines whose every segment end the book lists, segment 1 first.
struct EndList {
    // The same spelling as in documentedRows(), which holds the end action, companions and page
    // that this type leaves out.
    std::string_view name;
    // Absolute frames in rising order. The vector counts from 0 and segments from 1, so segment k
    // is at ends[k - 1]: in sndSuwad segment 5 is ends[4], frame 474, and it covers the 199 frames
    // after 275. The first and last values repeat firstEnd and lastEnd of the timeline's row.
    std::vector<int> ends;
};

// Covers only some of the timelines, so a name from documentedRows() may have no entry here.
// Companions are written out in full even when their ends are equal, as with sndLikhai and
// sndLikhaiIndi, so a changed frame must be changed in both. Near-equal lists are not copies gone
// wrong: sndMatramask2indi and sndMatramask2indi2 agree on the first seven ends and part at the
// eighth, 1307 against 1265.
inline const std::vector<EndList>& documentedEndLists() {
    static const std::vector<EndList> lists = {
        {"snBBBB", {410, 540, 671, 784, 895, 1000, 1114, 1220, 1436, 1566, 1676, 1794, 1903, 2011, 2120, 2234, 2369}},
        {"sndSuwad", {73, 139, 206, 275, 474, 572, 691}},
        {"sndAAAA", {230,  350,  455,  566,  673,  779,  884,  994,  1107, 1224, 1474,
                     1585, 1688, 1789, 1897, 2011, 2134, 2268, 2382, 2521, 2660}},
        {"sndTay", {355, 511, 685, 909, 1080, 1242, 1403, 1572, 1795, 1958, 2168, 2415, 2575, 2695}},
        {"sndDalDaalZaal", {117, 239, 358, 479, 607, 734, 848, 973, 1102, 1233, 1373, 1608, 1860, 2063}},
        {"sndBadiYee2", {181, 292, 410, 519, 625, 758, 871, 984}},
        {"sndDhvaniya", {130,  247,  365,  492,  613,  743,  857,  970,  1077, 1193, 1309, 1434, 1551,
                         1674, 1804, 1927, 2045, 2164, 2280, 2398, 2512, 2620, 2743, 2862, 2978, 3100,
                         3222, 3333, 3445, 3568, 3693, 3830, 3954, 4069, 4164, 4291, 4410, 4527, 4679}},
        {"sndLikhai", {183, 425, 535, 718, 896, 1087, 1283, 1478, 1670, 1868, 2060, 2220, 2391, 2589, 2800, 2965}},
        {"sndChotiYee", {158,  325,  487,  638,  798,  961,  1114, 1270, 1412, 1581, 1746, 1908, 2064,
                         2225, 2374, 2529, 2690, 2850, 3012, 3166, 3316, 3467, 3615, 3768, 3913, 4052,
                         4199, 4352, 4506, 4646, 4809, 4967, 5116, 5270, 5422, 5553, 5845}},
        {"snd112", {136, 288, 424, 584}},
        {"snd113", {73, 139, 200, 267, 330, 402, 491, 554, 614, 674, 737, 829, 930, 1029, 1126, 1206, 1315}},
        {"snd129", {117, 230, 348, 459, 568, 686, 801, 912, 1036, 1156, 1268, 1376, 1490, 1609, 1737, 1885, 2085}},
        {"sndDalDaalZaalIndi", {117, 239, 358, 479, 607, 734, 848, 973, 1102, 1233, 1373, 1608, 1860, 2063}},
        {"sndDhvaniyaIndi", {130,  247,  365,  492,  613,  743,  857,  970,  1077, 1193, 1309, 1434, 1551,
                             1674, 1804, 1927, 2045, 2164, 2280, 2398, 2512, 2620, 2743, 2862, 2978, 3100,
                             3222, 3333, 3445, 3568, 3693, 3830, 3954, 4069, 4164, 4291, 4410, 4527, 4679}},
        {"sndLikhaiIndi", {183, 425, 535, 718, 896, 1087, 1283, 1478, 1670, 1868, 2060, 2220, 2391, 2589, 2800, 2965}},
        {"snd_Hurufe_Tahazzi",
         {91,   262,  410,  576,  742,  897,  1082, 1236, 1404, 1556, 1723, 1882, 2043, 2211, 2388,
          2546, 2700, 2852, 3010, 3166, 3323, 3470, 3628, 3774, 3926, 4074, 4227, 4382, 4543, 4705,
          4872, 5040, 5207, 5360, 5540, 5705, 5876, 6028, 6215, 6274, 6405, 7032, 7148, 7402}},
        {"sndPics", {149,  388,  608,  818,  1036, 1252, 1472, 1702, 1927, 2150, 2401, 2642, 2902,
                     3151, 3388, 3727, 3967, 4270, 4508, 4754, 4990, 5235, 5438, 5682, 5907, 6148,
                     6364, 6588, 6821, 7056, 7294, 7529, 7800, 8033, 8256, 8471, 8739}},
        {"snderab", {112, 282, 468, 647, 815, 988, 1162, 1332, 1494, 1665, 1905}},
        {"sndMatramask2", {186,  370,  521,  655,  796,  942,  1129, 1311, 1451, 1637, 1838,
                           1982, 2121, 2264, 2399, 2564, 2739, 2887, 3043, 3209, 3356, 3483}},
        {"sndMatramask2indi", {188,  369,  520,  651,  790,  936,  1123, 1307, 1447, 1636, 1830,
                               1974, 2109, 2256, 2391, 2553, 2730, 2878, 3032, 3205, 3352, 3479}},
        {"sndMatramask2indi2", {188,  369,  520,  651,  790,  936,  1123, 1265, 1447, 1603, 1779,
                                1974, 2109, 2256, 2391, 2538, 2703, 2878, 3032, 3200, 3367, 3528}},
        {"snd10Combinedwo", {167, 331, 494, 660, 841, 988, 1181, 1362, 1556, 1730, 1913, 2081, 2599}},
        {"snd10CombinedwoIndi", {167, 331, 494, 660, 841, 988, 1181, 1362, 1556, 1730, 1913, 2081, 2599}},
        {"snd46", {5,    117,  247,  355,  460,  568,  699,  799,  912,  1024, 1158, 1266,
                   1374, 1503, 1615, 1720, 1857, 1988, 2126, 2236, 2372, 2516, 2621, 2749}},
        {"snd23", {114, 222, 340, 452, 538, 626, 709, 799, 888, 982, 1070, 1161, 1820}},
        {"snd27", {273, 507, 736, 967, 1195, 1437, 1592}},
        {"snd20",
         {146,  289,  435,  572,  723,  874,  1022, 1162, 1298, 1447, 1595, 1736, 1881, 2029, 2182, 2330, 2475, 2609,
          2768, 2914, 3064, 3216, 3365, 3516, 3662, 3814, 3962, 4113, 4266, 4424, 4578, 4754, 4899, 5056, 5212, 5362}},
        {"snd78_1327", {117, 227, 337, 456, 570, 684, 796, 898, 1003, 1118, 1244, 1412}},
        {"snd79_1333", {112, 210, 328, 423, 541, 664, 784, 909, 1022, 1145, 1268, 1382, 1498, 1616, 1737, 1846, 1955}},
        {"snd80_1337", {136, 299, 435, 595, 721, 859, 1003, 1126, 1255, 1425, 1534}},
        {"snd81_1341", {136, 267, 387, 540, 672, 797, 922, 1050, 1179, 1338}},
        {"snd82_1345",
         {97, 190, 272, 369, 448, 541, 635, 722, 814, 914, 1003, 1097, 1189, 1279, 1368, 1455, 1546, 1633, 1770, 1879}},
        {"snd83_1349", {121,  230,  345,  463,  583,  688,  797,  902,  1018, 1131,
                        1240, 1345, 1450, 1557, 1668, 1783, 1887, 2000, 2105, 2232}},
        {"snd84_1353", {113, 225, 334, 446, 552, 654, 758, 869, 976, 1076, 1198, 1328, 1449, 1566, 1727}},
        {"snd85_1357", {113, 214, 321, 428, 529, 621, 721, 821, 929, 1029, 1125, 1225, 1333, 1434, 1574, 1694, 1869}},
        {"snd86_1361",
         {90, 192, 292, 386, 484, 576, 670, 759, 856, 960, 1060, 1147, 1241, 1344, 1443, 1540, 1643, 1770}},
        {"snd87_1365", {150, 300, 456, 604, 733, 911, 1020}},
        {"snd88_1369", {136, 254, 390, 510, 636, 756, 882, 1021, 1183}},
        {"snd89_1373", {117, 227, 344, 454, 561, 677, 785, 915, 1091}},
        {"snd90_1377", {108, 222, 328, 462, 588, 695, 810, 933, 1062, 1232}},
        {"snd91_1381", {107, 217, 328, 434, 545, 661, 782, 894, 1016, 1124, 1231, 1343, 1450, 1552, 1663, 1797, 1906}},
        {"snd92_1385", {100, 231, 371, 477, 584, 700, 803, 910, 1035, 1154, 1297, 1431, 1537, 1645, 1750, 1889}},
        {"snd93_1389", {157, 268, 404, 541, 671, 809, 941, 1091, 1241, 1350}},
        {"snd94_1393", {170, 333, 489, 630, 796, 957}},
        {"snd95_1397", {115, 225, 341, 442, 557, 671, 780, 888, 994, 1106, 1212, 1322, 1421, 1534, 1637, 1746}},
        {"snd96_1401", {165, 323, 479, 658, 840, 949}},
        {"snd97_1405", {111, 236, 350, 470, 587, 705, 826, 949, 1055, 1177, 1288, 1399, 1521, 1633, 1749, 1894, 2003}},
        {"snd98_1409", {136, 265, 401, 524, 680, 789}},
        {"snd99_1413", {136, 262, 404, 527, 674, 841}},
        {"snd9_464", {167,  531,  644,  792,  958,  1124, 1279, 1464, 1618, 1786, 1938, 2091, 2249, 2405,
                      2562, 2709, 2867, 3013, 3165, 3313, 3466, 3621, 3782, 3944, 4111, 4279, 4437, 4613}},
        {"snd9indi_462", {167,  531,  644,  792,  958,  1124, 1279, 1464, 1618, 1786, 1938, 2091, 2249, 2405,
                          2562, 2709, 2867, 3013, 3165, 3313, 3466, 3621, 3782, 3944, 4111, 4279, 4437, 4613}},
    };
    // The same lifetime as the rows: one list for the whole program, read-only to callers.
    return lists;
}

// Single segment ends that the book names for timelines not listed in full: (timeline, segment, frame).
struct NamedEnd {
    // Not unique in this list: sndKaaf and snd63 each appear twice, once for each segment named. A
    // lookup has to match the name and the segment together.
    std::string_view name;
    // Counted from 1, as the book does. Subtract one before indexing a vector of ends: segment 8
    // of sndKaaf is at index 7. Segment 0 does not exist and would turn into an index of -1.
    int segment;
    // The absolute frame on which the segment ends. The length of a segment takes the end before
    // it as well: sndKaaf has 766 for segment 8 and 825 for segment 9, so segment 9 covers 59
    // frames.
    int frame;
};

// The timelines named here have a row but no full list, so these entries add checks between the
// first and last end. Some lengths need the row too: segment 2 of snd77 ends at 721 and its row
// gives 142 for segment 1, which makes 579 frames. Likewise snd18 ends segment 16 at 2663 and its
// last, segment 17, at 3089, which makes 426. For snd63 both ends are here: 922 - 473 = 449.
inline const std::vector<NamedEnd>& documentedSingleEnds() {
    static const std::vector<NamedEnd> ends = {
        {"sndKaaf", 8, 766}, {"sndKaaf", 9, 825}, {"snd132", 2, 175},  {"snd77", 2, 721},
        {"snd63", 3, 473},   {"snd63", 4, 922},   {"snd18", 16, 2663},
    };
    // Also a static, so the entries and the names they view outlast any test that reads them.
    return ends;
}

}  // namespace tables_test
