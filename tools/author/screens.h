#pragma once
// The screens under assets/screens/: library symbols written close to the library format,
// with a few shorthand kinds expanded here (see docs/content.md):
//   label        a language label clip: frames "ur", "en", "hi", one text each
//   pad          a clip with a rounded pad, an optional icon and more children
//   iconButton, textButton, cardButton   buttons whose up and down states are pads
//   cardButtonArt                         the art of a card button, as a clip
//   swatch, widthEntry                    entries of the pen pickers
#include <string>

#include "model.h"
#include "style.h"

namespace author {

// The linkage of a card caption that takes the label language by itself.
inline constexpr const char* kSelfSettingCaption = "CardCaptionLabel";

class ScreenExpander {
public:
    ScreenExpander(LibraryModel& lib, const Style& style, const Json& uiLabels)
        : lib_(lib), style_(style), ui_(uiLabels) {}
    // Adds every symbol of one screens file.
    void addFile(const std::string& path);
    // Adds one named source symbol.
    void addSymbol(Json s, const std::string& where);
    // Expands an inline source symbol into an inline library symbol or a symbol name.
    Json inlineSymbol(Json s, const std::string& where);

private:
    Json expand(Json s, const std::string& name, const std::string& where);
    Json expandChildren(Json children, const std::string& where);
    Json labelClip(const Json& s, const std::string& where);
    Json cardArt(const Json& s, const std::string& fill, const std::string& where);

    LibraryModel& lib_;
    const Style& style_;
    const Json& ui_;
};

}  // namespace author
