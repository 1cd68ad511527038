// author: builds the symbol library (library.json) from the book's readable sources.
//   author --assets DIR --out DIR
// Fails with a message naming the page or symbol when a source breaks a rule of the book.
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "book.h"
#include "checks.h"
#include "emoji.h"
#include "layout.h"
#include "model.h"
#include "pages.h"
#include "screens.h"
#include "shared_symbols.h"
#include "sources.h"
#include "speech.h"
#include "style.h"
#include "timelines.h"
#include "writing_source.h"

namespace fs = std::filesystem;
using namespace author;

namespace {

// The sounds code names directly: the prompts and the writing items.
void addEventSounds(LibraryModel& lib, const Book& book) {
    for (const auto& pr : book.prompts) {
        std::string name = pr.at("asset").get<std::string>();
        // The name ends at the first space, so "intro (long)" becomes "intro"; without a space
        // find gives npos and the whole text stays.
        name = name.substr(0, name.find(' '));
        lib.addSound(name, pr.at("ur").get<std::string>());
    }
    // Items may share a sound with each other or with a prompt as long as the script is the same;
    // addSound throws when one name is given two scripts.
    for (const auto& p : book.pages)
        for (const auto& it : p.items)
            if (!it.sound.empty()) lib.addSound(it.sound, itemSoundScript(it));
}

// Copies pictures and recorded sounds beside the library; a recording replaces the voice.
void copyMedia(LibraryModel& lib, const fs::path& assets, const fs::path& out, Report& report) {
    for (const char* dir : {"art", "sounds"}) {
        if (!fs::is_directory(assets / dir)) continue;
        fs::create_directories(out / dir);
        for (const auto& e : fs::directory_iterator(assets / dir)) {
            // Subfolders are skipped, so pictures and recordings must lie directly in their
            // folder.
            if (!e.is_regular_file()) continue;
            fs::copy_file(e.path(), out / dir / e.path().filename(), fs::copy_options::overwrite_existing);
            if (std::string(dir) != "sounds") continue;
            // A recording is matched by file name without its extension: "ba.mp3" serves the sound
            // "ba" and sets its "file" to "sounds/ba.mp3". This changes the model itself, so it
            // has to run before toJson copies the sounds out.
            const std::string stem = e.path().stem().string();
            bool used = false;
            for (auto& s : lib.sounds())
                if (s["name"] == stem) s["file"] = std::string("sounds/") + e.path().filename().string(), used = true;
            if (!used) report.note("recorded sound " + e.path().filename().string() + " names no sound of the book");
        }
    }
}

// Drops the markers the checks read.
void stripMarkers(Json& j) {
    // Recurses through objects and arrays alike, because the marker sits on a symbol inside the
    // "symbols" list. addFinalPage sets it.
    if (j.is_object()) {
        j.erase("languageLabel");
        for (auto& [k, v] : j.items()) stripMarkers(v);
    } else if (j.is_array()) {
        for (auto& v : j) stripMarkers(v);
    }
}

int run(const fs::path& assets, const fs::path& out) {
    Report report;
    LibraryModel lib;
    const Book book = Book::load((assets / "book" / "book.json").string());
    const Style style =
        Style::load((assets / "style" / "palette.json").string(), (assets / "layout" / "stage.json").string());
    const LayoutNode layout = loadLayout((assets / "layout" / "pages.json").string(), style);
    // Both this file and the narration exceptions are optional; a missing one counts as an empty
    // object.
    const Json strips = fs::exists(assets / "book" / "writing_strips.json")
                            ? readJson((assets / "book" / "writing_strips.json").string())
                            : Json::object();

    ScreenExpander screens(lib, style, book.uiLabels);
    for (const auto& f : jsonFilesIn((assets / "screens").string())) screens.addFile(f);

    const auto plans = planTimelines(book, report);
    const WritingPlan writing = planWriting(book, strips, report);
    // pictureOf reads this table while addPages draws the buttons, so installing it any later
    // would leave the cards without pictures.
    usePictureTable(PictureTable::load(assets.string(), book, report));
    addPages(lib, book, layout, style, plans, writing.namedStrip);
    addTimelines(lib, plans, layout);
    addEventSounds(lib, book);
    const Json exceptions = fs::exists(assets / "book" / "narration_exceptions.json")
                                ? readJson((assets / "book" / "narration_exceptions.json").string())
                                : Json::object();
    checkLibrary(lib, book, plans, writing.byPage, exceptions.value("short_spans", Json::object()),
                 static_cast<int>(style.fact("letters")), report);
    checkTextSizes(lib, style, report);

    for (const auto& n : report.notes) std::cerr << "author: " << n << "\n";
    // Faults gathered in the report stop the run here, before the output folder is created or
    // touched, so an earlier library stays as it was.
    if (!report.errors.empty()) {
        for (const auto& e : report.errors) std::cerr << "author: error: " << e << "\n";
        std::cerr << "author: " << report.errors.size() << " error(s); library not written\n";
        return 1;
    }
    fs::create_directories(out);
    copyMedia(lib, assets, out, report);
    Json lj = lib.toJson();
    lj["facts"] = style.facts();
    // Works on the copy taken by toJson, after checkLibrary and checkTextSizes have run on the
    // model with its markers still there.
    stripMarkers(lj);
    const size_t sharedUses = shareRepeatedSymbols(lj);
    // The text goes to a temporary name in the same folder and is then renamed, so a failure
    // thrown before the rename leaves an earlier library.json in place.
    const fs::path tmp = out / "library.json.tmp";
    {
        // The inner block closes the stream before the rename.
        std::ofstream o(tmp);
        o << lj.dump() << "\n";
        if (!o) throw SourceError((out / "library.json").string() + ": cannot be written");
    }
    fs::rename(tmp, out / "library.json");
    std::cerr << "author: " << lib.symbols().size() << " symbols (" << sharedUses << " places name a shared one), "
              << lib.sounds().size() << " sounds -> " << (out / "library.json").string() << "\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string assets, out;
    // Arguments are read in pairs: a last flag without a value is left out and ends in the usage
    // message, an unknown pair is passed over, and a repeated flag takes its last value.
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--assets"))
            assets = argv[i + 1];
        else if (!std::strcmp(argv[i], "--out"))
            out = argv[i + 1];
    }
    if (assets.empty() || out.empty()) {
        std::cerr << "usage: author --assets DIR --out DIR\n";
        return 2;
    }
    // File system and JSON errors derive from std::exception too, so they end as one message and
    // exit code 1, while 2 means bad usage.
    try {
        return run(assets, out);
    } catch (const std::exception& e) {  // a SourceError, or a source missing a field the tool reads
        std::cerr << "author: error: " << e.what() << "\n";
        return 1;
    }
}
