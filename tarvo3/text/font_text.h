#pragma once
// Text set with a font as entities of the drawing: one entity per character
// that has strokes, laid out by the layout the zsf tool uses too.
#include <string>
#include <vector>

#include "tarvo3/import/shape.h"
#include "typeset/text_layout.h"

class CZsfFont;

struct TextSettings {
    std::u16string text;
    double height = 10;        // of the font's cell (ascent + descent), drawing units
    double letterSpacing = 0;  // between two characters, drawing units
    bool kerning = true;
};

struct FontText {
    TextLayout layout;
    std::vector<Shape> entities;            // in the order of the text
    std::vector<std::size_t> charOfEntity;  // the index in layout.chars of each entity
};

// font must hold a font read with ReadZsfFile.
FontText SetTextWithFont(CZsfFont& font, const TextSettings& settings);
