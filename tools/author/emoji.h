#pragma once
// The picture of an item's word, from the picture table assets/book/pictures.json: each row
// names a word as the book writes it and its picture, an emoji ("🐐") or a drawing under
// assets/art ("art/top.svg"). A word the table does not name shows no picture.
#include <map>
#include <string>

#include "book.h"
#include "model.h"

namespace author {

class PictureTable {
public:
    // Reads the table; a row that repeats a word, names a drawing assets/art lacks, or names a
    // word no page item has is an error, as is an item that brings a picture of its own.
    static PictureTable load(const std::string& assetsDir, const Book& book, Report& report);
    // The picture of a word, or "".
    std::string of(const std::string& word) const;

private:
    std::map<std::string, std::string> byWord_;
};

// The table pictureOf reads (the tool reads it once, before it lays out the pages).
void usePictureTable(PictureTable table);
// The picture of an item: of the word after the letter in "ب — بکری", else of the item's text.
std::string pictureOf(const Item& it);
// Whether a picture is a drawing (an SVG file) rather than an emoji.
bool isDrawing(const std::string& picture);

}  // namespace author
