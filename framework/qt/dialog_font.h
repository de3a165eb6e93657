#pragma once
// The font a dialog template names, as an installed font: a Song-style CJK
// font stands in for "宋体" where no font of that name is installed. Its pixel
// size follows the template's points at the screen resolution the model uses
// for dialog units, so that texts fit the controls the model placed.
#include <QFont>

QFont DialogFont(const char16_t* fontName, int pointSize, int weight);
