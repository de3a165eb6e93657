#pragma once
// How the font window names a stored character: "A  0x0041", "中  0xD6D0",
// or the code alone for a code without a character in the code page.
#include <QString>

struct CatalogueEntry;

QString CellCaption(const CatalogueEntry& entry);
QString CodeText(unsigned code);  // "0x0041"
