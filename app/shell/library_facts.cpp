/*
 * Compares the library's stated numbers with the app's constants and throws on the first mismatch,
 * which the entry point reports before exiting with status 1.
 */
#include "app/shell/library_facts.h"

#include <cstdio>
#include <string>

#include "app/shell/constants.h"

namespace app {

namespace {

// 36, 1000.5: a number as a person writes it.
std::string number(double v) {
    char b[32];
    // Prints 1100 as "1100", where std::to_string on a double would give "1100.000000".
    std::snprintf(b, sizeof b, "%g", v);
    return b;
}

}  // namespace

void checkLibraryFacts(const rt::Library& library) {
    const std::pair<const char*, int> expected[] = {{"pageViewHeight", Constants::PAGE_VIEW_HEIGHT},
                                                    {"letters", Constants::LETTERS}};
    for (const auto& [name, mine] : expected) {
        const double* stated = library.fact(name);
        // A null pointer means the fact is not stated and passes. The comparison is made in
        // double, so 1100.5 does not match 1100.
        if (stated && *stated != mine)
            throw rt::LibraryError(std::string("the library states ") + name + " " + number(*stated) +
                                   ", the app is built for " + std::to_string(mine) +
                                   "; author the library from the same checkout as the app");
    }
}

}  // namespace app
