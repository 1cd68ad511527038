#pragma once
// What the voice says for each item, and how long that takes.
#include <string>

#include "book.h"

namespace author {

// The narration script of item `it` on page `p`, in Urdu script.
std::string narrationScript(const Book& book, const Page& p, const Item& it);
// The script of a writing item's sound.
std::string itemSoundScript(const Item& it);
// Estimated speaking time: about 12 spoken characters a second (vowel marks are not counted),
// plus a short breath.
double speechSeconds(const std::string& script);

}  // namespace author
