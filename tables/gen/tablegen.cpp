// Turns the readable table sources (assets/tables/*.json) into C++ at build time, checking them
// on the way: every fault stops the build with the file, the row and what to change.
//   tablegen narration <narration_timelines.json> <out.cpp>
//   tablegen writing <writing_pages.json> <out.cpp>
#include <cctype>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tables/spread.h"

namespace {

using Json = nlohmann::json;

// Reads one JSON table, checks it as it goes and builds the whole C++ source as one string before
// the output file is opened. main picks narration or writing by its first argument; both take
// their values through field, text, whole and literal, which throw a Fault led by a location
// string that grows with each level of the walk. endsOf brings the four ways of giving segment
// ends to one list and puts the same order check on the result. Faults and other standard
// exceptions end in main, so a faulty table leaves an existing output file as it was.
struct Fault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The text goes between the quotes unchanged. The cast to unsigned char keeps UTF-8 bytes above
// 0x7F from turning negative where char is signed, which would refuse them as control characters.
std::string literal(const std::string& s, const std::string& where) {
    // The strings are names and sound assets; anything that would need escaping is refused.
    for (char c : s)
        if (c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20)
            throw Fault(where + ": a name may not hold quotes, backslashes or control characters");
    return "\"" + s + "\"";
}

// The reference points into the parsed document, so it is good only while that document lives.
const Json& field(const Json& o, const char* key, const std::string& where) {
    if (!o.is_object() || !o.contains(key)) throw Fault(where + ": needs \"" + key + "\"");
    return o.at(key);
}

std::string text(const Json& o, const char* key, const std::string& where) {
    const Json& v = field(o, key, where);
    // The type is tested first because get<std::string> on another type throws the library's own
    // error, which would not name the row.
    if (!v.is_string() || v.get<std::string>().empty())
        throw Fault(where + ": \"" + key + "\" must be a non-empty string");
    return v.get<std::string>();
}

// A missing key gives "", but a key that is present goes through text, so writing it with an empty
// string is a fault. Rows leave the key out instead.
std::string optionalText(const Json& o, const char* key, const std::string& where) {
    return o.contains(key) ? text(o, key, where) : "";
}

int whole(const Json& v, const std::string& where, int min = 1) {
    // The range is tested as long long before the value is narrowed to int. A number written as
    // 5.0 is a float to the parser and is refused too.
    if (!v.is_number_integer() || v.get<long long>() < min || v.get<long long>() > 1000000)
        throw Fault(where + ": must be a whole number from " + std::to_string(min) + " to 1000000");
    return v.get<int>();
}

std::vector<int> frameList(const Json& v, const std::string& where) {
    if (!v.is_array() || v.empty()) throw Fault(where + ": must be a list of end frames, segment 1 first");
    std::vector<int> ends;
    // The minimum is 2 because frame 1 rests. Index i holds the end of segment i + 1, so a fault
    // at "[0]" concerns segment 1.
    for (size_t i = 0; i < v.size(); ++i) ends.push_back(whole(v[i], where + "[" + std::to_string(i) + "]", 2));
    return ends;
}

// The ends of one row, from whichever of the four forms it uses.
std::vector<int> endsOf(const Json& row, const std::string& where,
                        const std::map<std::string, std::vector<int>>& earlier) {
    // Each contains counts as 0 or 1, so a row with both "ends" and "spread" gives 2 and a row
    // with none gives 0; both are refused.
    int forms = row.contains("ends") + row.contains("endsSet") + row.contains("spread") + row.contains("sameEndsAs");
    if (forms != 1)
        throw Fault(where + ": give the ends in exactly one of \"ends\", \"endsSet\", \"spread\", \"sameEndsAs\"");
    std::vector<int> ends;
    if (row.contains("ends")) ends = frameList(row["ends"], where + ": ends");
    if (row.contains("endsSet")) ends = frameList(row["endsSet"], where + ": endsSet");
    if (row.contains("sameEndsAs")) {
        std::string other = text(row, "sameEndsAs", where);
        // The map holds finished ends, already filled and checked, so a row may point at one that
        // itself used "spread" or "sameEndsAs".
        auto it = earlier.find(other);
        if (it == earlier.end()) throw Fault(where + ": sameEndsAs \"" + other + "\" names no row above it");
        ends = it->second;
    }
    if (row.contains("spread")) {
        const Json& s = row["spread"];
        std::string at = where + ": spread";
        // With fewer than two segments the first and the last would be the same key of given, and
        // there would be no pair to spread between.
        int segments = whole(field(s, "segments", at), at + ": segments", 2);
        // An int key keeps the segments in number order. The JSON object orders its keys as text,
        // which would put "10" before "2".
        std::map<int, int> given;
        if (s.contains("named")) {
            if (s.contains("first") || s.contains("last"))
                throw Fault(at + ": give either \"first\" and \"last\" or \"named\"");
            if (!s["named"].is_object()) throw Fault(at + ": named must map segment numbers to end frames");
            for (auto& [key, frame] : s["named"].items()) {
                int k = 0;
                // stoi throws on "x" and on numbers too large for int, which leaves k at 0. It
                // also reads "3a" as 3, so used is compared with the key's length. Either way k =
                // 0 falls to the range check below.
                try {
                    size_t used = 0;
                    k = std::stoi(key, &used);
                    if (used != key.size()) k = 0;
                } catch (const std::exception&) {
                }
                if (k < 1 || k > segments)
                    throw Fault(at + ": named \"" + key + "\" is no segment from 1 to " + std::to_string(segments));
                given[k] = whole(frame, at + ": named \"" + key + "\"", 2);
            }
        } else {
            given[1] = whole(field(s, "first", at), at + ": first", 2);
            given[segments] = whole(field(s, "last", at), at + ": last", 2);
        }
        // spreadEnds fills only between given neighbours, so both outer segments must be there.
        // This also makes sure of two entries, which std::next in the loop below relies on.
        if (!given.count(1) || !given.count(segments))
            throw Fault(at + ": named must hold the first segment (1) and the last (" + std::to_string(segments) + ")");
        // Walks neighbouring given ends and refuses gaps too small for the segments between them.
        // Segments 1 and 3 with ends 10 and 12 give 2 < 3 and stop here; the loop at the end still
        // checks every filled end.
        for (auto a = given.begin(), b = std::next(a); b != given.end(); a = b++)
            if (b->second - a->second < b->first - a->first + 1)
                throw Fault(at + ": segments " + std::to_string(a->first) + " to " + std::to_string(b->first) +
                            " leave no room for a label frame between their ends");
        // Four segments with first 10 and last 21 become 10, 14, 17, 21: the even shares 3.67 and
        // 7.33 are rounded to 4 and 7.
        ends = tables::spreadEnds(segments, given);
    }
    // Frame 1 rests and each segment's label stands on the frame after the end before it.
    int before = 1;
    // Runs for all four forms. After an end at 10 the next label stands on 11, so before becomes
    // 11 and the next end must be 12 or later. segmentLabelFrame counts on this gap.
    for (size_t i = 0; i < ends.size(); ++i) {
        if (ends[i] <= before)
            throw Fault(where + ": end " + std::to_string(i + 1) + " (frame " + std::to_string(ends[i]) +
                        ") must come after frame " + std::to_string(before) + ", leaving room for its label");
        before = ends[i] + 1;
    }
    return ends;
}

// The result is C++ code, not a string literal, and resolves because the generated code sits in
// namespace tables. The accepted names must match the enumerators of EndAction, so a new one has
// to be added in both places.
std::string endAction(const Json& row, const std::string& where) {
    std::string a = text(row, "endAction", where);
    if (a != "ReplayAfterSilence" && a != "Replay" && a != "StopOnly")
        throw Fault(where + ": endAction \"" + a + "\" is none of ReplayAfterSilence, Replay, StopOnly");
    return "EndAction::" + a;
}

// The empty test comes first because s[0] is read next. The casts are needed since the character
// tests are undefined for negative values.
bool identifier(const std::string& s) {
    if (s.empty() || std::isdigit(static_cast<unsigned char>(s[0]))) return false;
    for (char c : s)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    return true;
}

// Each group becomes a function of that name holding its rows in a local static, and
// narrationTables joins them in document order. narration.h declares the group functions by hand,
// so a group added or renamed in the JSON needs its declaration changed there as well.
std::string narration(const Json& doc, const std::string& file) {
    std::ostringstream out;
    out << "// Made at build time from " << file << "; edit that file, not this one.\n"
        << "#include \"tables/narration.h\"\n\nnamespace tables {\n\n";
    const Json& groups = field(doc, "groups", file);
    if (!groups.is_array() || groups.empty()) throw Fault(file + ": \"groups\" must be a list of groups");
    // One map serves all groups, so names are unique across the whole document and sameEndsAs can
    // reach a row of an earlier group.
    std::map<std::string, std::vector<int>> seen;
    std::vector<std::string> names;
    for (size_t g = 0; g < groups.size(); ++g) {
        std::string gw = file + ": groups[" + std::to_string(g) + "]";
        std::string name = text(groups[g], "group", gw);
        if (!identifier(name)) throw Fault(gw + ": group \"" + name + "\" must be a C++ name (letters, digits, _)");
        gw += " \"" + name + "\"";
        names.push_back(name);
        const Json& rows = field(groups[g], "rows", gw);
        if (!rows.is_array()) throw Fault(gw + ": \"rows\" must be a list");
        out << "const std::vector<NarrationTable>& " << name << "() {\n"
            << "    static const std::vector<NarrationTable> rows = {\n";
        for (size_t r = 0; r < rows.size(); ++r) {
            std::string rw = gw + ": rows[" + std::to_string(r) + "]";
            std::string row = text(rows[r], "name", rw);
            rw += " \"" + row + "\"";
            if (seen.count(row)) throw Fault(rw + ": a second row of that name; timeline names are unique");
            std::vector<int> ends = endsOf(rows[r], rw, seen);
            // Stored after endsOf returns, so a row cannot name itself in sameEndsAs.
            seen[row] = ends;
            // 0 stands for no fixed page. A row cannot write 0 itself, because whole starts at 1
            // here.
            int page = rows[r].contains("page") ? whole(rows[r]["page"], rw + ": page") : 0;
            // The values are matched to the members of NarrationTable by position, as in
            // {"sndalif", {10, 14}, EndAction::Replay, "", "", 0}, so a change of member order
            // there must be made here too.
            out << "        {" << literal(row, rw) << ", {";
            for (size_t i = 0; i < ends.size(); ++i) out << (i ? ", " : "") << ends[i];
            out << "}, " << endAction(rows[r], rw) << ", " << literal(optionalText(rows[r], "companion", rw), rw)
                << ", " << literal(optionalText(rows[r], "secondCompanion", rw), rw) << ", " << page << "},\n";
        }
        out << "    };\n    return rows;\n}\n\n";
    }
    out << "const std::vector<NarrationTable>& narrationTables() {\n"
        << "    static const std::vector<NarrationTable> all = [] {\n"
        << "        std::vector<NarrationTable> joined;\n";
    // The joined list holds copies, so a pointer into narrationTables() is not the address of the
    // same row in its group's list.
    for (auto& n : names) out << "        joined.insert(joined.end(), " << n << "().begin(), " << n << "().end());\n";
    out << "        return joined;\n    }();\n    return all;\n}\n\n}  // namespace tables\n";
    return out.str();
}

std::string writing(const Json& doc, const std::string& file) {
    std::ostringstream out;
    out << "// Made at build time from " << file << "; edit that file, not this one.\n"
        << "#include \"tables/writing_pages.h\"\n\nnamespace tables {\n\n"
        << "const std::vector<WritingPageTable>& writingPageTables() {\n"
        << "    static const std::vector<WritingPageTable> rows = {\n";
    const Json& pages = field(doc, "pages", file);
    if (!pages.is_array() || pages.empty()) throw Fault(file + ": \"pages\" must be a list of pages");
    std::set<std::string> classes;
    for (size_t p = 0; p < pages.size(); ++p) {
        std::string pw = file + ": pages[" + std::to_string(p) + "]";
        std::string cls = text(pages[p], "class", pw);
        pw += " \"" + cls + "\"";
        // insert reports false in second when the class is already in the set, so one call both
        // tests and records it.
        if (!classes.insert(cls).second) throw Fault(pw + ": a second page of that class; page classes are unique");
        int page = whole(field(pages[p], "page", pw), pw + ": page");
        const Json& sounds = field(pages[p], "sounds", pw);
        if (!sounds.is_array() || sounds.empty()) throw Fault(pw + ": \"sounds\" must list the sound of each item");
        bool scrolling = false;
        if (pages[p].contains("scrolling")) {
            if (!pages[p]["scrolling"].is_boolean()) throw Fault(pw + ": \"scrolling\" must be true or false");
            scrolling = pages[p]["scrolling"].get<bool>();
        }
        out << "        {" << literal(cls, pw) << ", " << page << ", {";
        for (size_t i = 0; i < sounds.size(); ++i) {
            if (!sounds[i].is_string() || sounds[i].get<std::string>().empty())
                throw Fault(pw + ": sounds[" + std::to_string(i) + "] must be a sound's name");
            out << (i ? ", " : "") << literal(sounds[i].get<std::string>(), pw);
        }
        // Closes the sounds list, then follows the member order of WritingPageTable: the scrolling
        // flag, then the strip class.
        out << "}, " << (scrolling ? "true" : "false") << ", " << literal(optionalText(pages[p], "strip", pw), pw)
            << "},\n";
    }
    out << "    };\n    return rows;\n}\n\n}  // namespace tables\n";
    return out.str();
}

}  // namespace

int main(int argc, char** argv) {
    // argc is tested first, so argv[1] is read only when it exists. Wrong usage returns 2, a fault
    // in the table or the files 1.
    if (argc != 4 || (std::string(argv[1]) != "narration" && std::string(argv[1]) != "writing")) {
        std::cerr << "usage: tablegen narration|writing <table.json> <out.cpp>\n";
        return 2;
    }
    std::string kind = argv[1], in = argv[2], outPath = argv[3];
    // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, which keeps the whole
    // path. The generated heading thus carries the bare file name and does not change with the
    // directory of the build.
    std::string file = in.substr(in.find_last_of('/') + 1);
    try {
        std::ifstream src(in);
        if (!src) throw Fault(in + ": cannot be read");
        Json doc;
        // The parser's message does not know the file, so it is wrapped in a Fault that names it.
        try {
            doc = Json::parse(src);
        } catch (const Json::exception& e) {
            throw Fault(file + ": not valid JSON: " + e.what());
        }
        // The code is complete before the ofstream is made, because opening that stream empties
        // the file.
        std::string code = kind == "narration" ? narration(doc, file) : writing(doc, file);
        std::ofstream out(outPath);
        out << code;
        // A failed open shows here too: the stream stays in its failed state and the write does
        // nothing.
        if (!out) throw Fault(outPath + ": cannot be written");
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
