#pragma once
// The written library stores what repeats once: an inline symbol that occurs more than once
// (a card, a picture, a caption shared by a button's up and down states) becomes one named
// symbol that every placement names, and whole numbers are written without a fraction.
#include "model.h"

namespace author {

// Rewrites a library in the shape of LibraryModel::toJson. Returns how many inline
// occurrences now name a shared symbol.
size_t shareRepeatedSymbols(Json& library);

}  // namespace author
