#pragma once
// Type sizes that fit their boxes. The renderer cuts a text to its box, and Nastaliq's stacked
// letters, marks and descenders can stand far taller than the type size, so every text is
// measured with the app's own fonts and made smaller until its ink fits.
#include <string>

namespace author {

// The largest size, at most `size` and not below 40 % of it, at which the ink of `text` in
// `font` ("urdu", "latin", "hindi"), laid out as the renderer lays it out, is no taller than
// `height` and, on one line, no wider than `width`.
// `size` itself when the app's fonts are not all installed (nothing can be measured).
double fittedSize(const std::string& text, const std::string& font, double size, double width, double height, bool bold,
                  bool multiline);

}  // namespace author
