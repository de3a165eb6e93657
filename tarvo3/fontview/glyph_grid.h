#pragma once
// The font window's grid of stored characters in code order: each cell the
// glyph drawn in its character cell with its character and code under it.
// Only the rows in view are drawn, each from a cached picture of the row, so
// a font of tens of thousands of glyphs scrolls smoothly. A click (or the arrow keys)
// selects a cell.
#include <QAbstractScrollArea>
#include <QCache>
#include <QFont>
#include <QPixmap>
#include <functional>
#include <optional>
#include <vector>

class FontCatalogue;

class GlyphGrid : public QAbstractScrollArea {
  public:
    static constexpr int kCellWidth = 76;
    static constexpr int kGlyphHeight = 64;
    static constexpr int kCellHeight = 88;  // the glyph, then its character and code

    GlyphGrid(FontCatalogue& catalogue, QWidget* parent = nullptr);

    // The entries shown (indices into the catalogue's entries), in order; the
    // selection stays on its code when that is still shown.
    void SetShown(std::vector<std::size_t> entries);
    const std::vector<std::size_t>& Shown() const { return m_shown; }
    // The font was opened again: every cached picture is dropped.
    void CatalogueChanged();

    // The selected position in Shown(), if any; selecting scrolls it into view.
    std::optional<std::size_t> Selected() const { return m_selected; }
    void Select(std::optional<std::size_t> position);
    std::function<void()> selectionChanged;

    int Columns() const;
    // The position in Shown() of the cell at a viewport point, if any.
    std::optional<std::size_t> PositionAt(QPoint viewportPoint) const;
    QRect CellRect(std::size_t position) const;  // in viewport pixels

    // For tests and benchmarks: the cells the last paint showed and how many
    // of them it had to render (their rows were not cached).
    std::size_t LastPaintedCells() const { return m_lastPainted; }
    std::size_t LastRenderedCells() const { return m_lastRendered; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void UpdateScrollRange();
    // The picture of one row of cells, drawn with one painter.
    QPixmap RenderRow(std::size_t row, std::size_t* cells);
    void DrawCell(QPainter& painter, std::size_t entry, QPointF at);

    FontCatalogue& m_catalogue;
    std::vector<std::size_t> m_shown;
    std::optional<std::size_t> m_selected;
    QCache<std::size_t, QPixmap> m_rows;  // by row; cost in KiB
    int m_rowsColumns = 0;                // the column count the rows were drawn for
    QFont m_captionFont;
    std::size_t m_lastPainted = 0;
    std::size_t m_lastRendered = 0;
};
