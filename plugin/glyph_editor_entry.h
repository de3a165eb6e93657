#pragma once
// Runs the glyph editor modally, with no parent window, and returns when the
// user has closed it. The caller has made the plug-in's module state current.
void RunGlyphEditor();
