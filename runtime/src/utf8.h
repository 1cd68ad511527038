#pragma once
// Small UTF-8 helpers for text editing.
#include <string>
#include <vector>

namespace rt::utf8 {

// Code points of a UTF-8 string; malformed bytes come out as U+FFFD.
std::vector<char32_t> decode(const std::string& s);
void append(std::string& out, char32_t c);
size_t length(const std::string& s);
// Removes the last code point (no-op on an empty string).
void popBack(std::string& s);

}  // namespace rt::utf8
