#pragma once
// Hershey fonts (.jhf, read by interchange/jhf_font.h): one shape per glyph, in
// the order of the file, laid out in rows of 16 from the top left, in font
// units with the y axis upwards and each glyph's base line at its row's y. A
// blank glyph (the space) keeps its place as a shape without curves, so that
// shape i is always the file's glyph i.
#include <string>

#include "tarvo3/import/shape.h"

// bytes: the file's content; name: how messages call the file.
ImportResult ImportHershey(const std::string& bytes, const std::string& name,
                           const ImportOptions& options);
