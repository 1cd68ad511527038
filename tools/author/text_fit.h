#pragma once
// Type sizes that fit their boxes. The renderer cuts a text to its box, and Nastaliq's stacked
// letters, marks and descenders can stand far taller than the type size, so every text is
// measured with the app's own fonts and made smaller until its ink fits.
#include <string>

namespace author {

// The largest size, at most `size` and not below half of it, at which `text` in `font`
// ("urdu", "latin", "hindi") drawn the way the renderer draws it stays inside width x height.
// `size` itself when the app's fonts are not all installed (nothing can be measured).
double fittedSize(const std::string& text, const std::string& font, double size, double width, double height,
                  const std::string& align, bool bold, bool multiline);

}  // namespace author
