#pragma once
// The font window: the whole font at a glance. A grid of every stored
// character in code order, a filter by character, code or range, the coverage
// of a chosen character set with the missing characters, and the selected
// glyph large with its metrics, bearings, advance, kerning pairs and stroke
// order. "Place in drawing" hands the glyph's strokes to the drawing.
#include <QMainWindow>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kernel/entity.h"
#include "tarvo3/fontview/font_catalogue.h"

class CoverageBar;
class GlyphDetailView;
class GlyphGrid;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class FontWindow : public QMainWindow {
  public:
    explicit FontWindow(QWidget* parent = nullptr);
    ~FontWindow() override;

    // Opens the font at path (UTF-8); false with the reason in *error, and
    // the window keeps what it showed.
    bool OpenFont(const std::string& path, std::string* error);
    const FontCatalogue& Catalogue() const { return *m_catalogue; }
    // Reads the open font again (after the editor stored into it), keeping
    // the filter and the selected character.
    void Reload();

    // Receives the selected glyph's strokes, placed as stored.
    std::function<void(std::vector<T3Curve>)> placeInDrawing;

    GlyphGrid* Grid() const { return m_grid; }
    GlyphDetailView* Detail() const { return m_detail; }
    QLineEdit* FilterField() const { return m_filter; }
    QComboBox* SetChoice() const { return m_setChoice; }
    CoverageBar* Bar() const { return m_bar; }
    QPlainTextEdit* MissingList() const { return m_missing; }
    QLabel* Facts() const { return m_facts; }
    QLabel* FilterProblem() const { return m_filterProblem; }
    QPushButton* PlaceButton() const { return m_place; }

  private:
    void ApplyFilter();
    void ShowCoverage();
    void ShowSelected();
    void PlaceSelected();

    std::unique_ptr<FontCatalogue> m_catalogue;
    GlyphGrid* m_grid = nullptr;
    GlyphDetailView* m_detail = nullptr;
    QLineEdit* m_filter = nullptr;
    QLabel* m_filterProblem = nullptr;
    QComboBox* m_setChoice = nullptr;
    CoverageBar* m_bar = nullptr;
    QPlainTextEdit* m_missing = nullptr;
    QLabel* m_facts = nullptr;
    QPushButton* m_place = nullptr;
};
