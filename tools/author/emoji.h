#pragma once
// The small picture of a word, by its English gloss, where a word has one.
#include <string>

namespace author {

// The emoji for a gloss such as "goat" or "mango (fruit)", or "" when the word has none.
std::string emojiForGloss(const std::string& gloss);

}  // namespace author
