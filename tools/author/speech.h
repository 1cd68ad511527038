#pragma once
// What the voice says for each item, and how long that takes.
#include <string>

#include "book.h"

namespace author {

// The narration script of item `it` on page `p`, in Urdu script.
std::string narrationScript(const Book& book, const Page& p, const Item& it);
// The script of a writing item's sound.
std::string itemSoundScript(const Item& it);
// Characters of a text that are spoken or drawn as a letter: code points less the vowel marks.
int spokenLength(const std::string& text);
// Estimated speaking time: about 12 spoken characters a second (vowel marks are not counted),
// plus a short breath.
double speechSeconds(const std::string& script);

}  // namespace author
