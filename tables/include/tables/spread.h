#pragma once
// The one rule that fills the segment ends a table row does not write out: between two given
// ends, the ends are spread evenly, each span as even as whole frames allow (each end is the even
// share rounded half up).
#include <iterator>
#include <map>
#include <vector>

namespace tables {

// End `k` (1-based) between end `i` at frame `a` and end `j` at frame `b` (i < k < j).
constexpr int spreadEnd(int i, int a, int j, int b, int k) {
    return a + ((k - i) * (b - a) * 2 + (j - i)) / (2 * (j - i));
}

// All `segments` ends from the given ones (segment number to end frame); the first and the last
// segment must be among them.
inline std::vector<int> spreadEnds(int segments, const std::map<int, int>& given) {
    std::vector<int> ends(static_cast<size_t>(segments));
    for (auto at = given.begin(), next = std::next(at); next != given.end(); at = next++) {
        for (int k = at->first; k < next->first; ++k)
            ends[static_cast<size_t>(k - 1)] = spreadEnd(at->first, at->second, next->first, next->second, k);
    }
    ends.back() = given.rbegin()->second;
    return ends;
}

}  // namespace tables
