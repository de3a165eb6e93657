/*
 * Shows the chosen catalogue entries as a scrolling grid of cells. m_shown maps a position in the
 * grid to an entry index, and the selection is a position in m_shown. Painting goes row by row: a
 * row is rendered once into a picture, kept in m_rows under its row number, and copied from there
 * while scrolling. Such a picture depends on the entries shown, the font and the number of
 * columns, so a change of any of these must clear the cache.
 */
#include "tarvo3/fontview/glyph_grid.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <utility>

#include "tarvo3/fontview/font_catalogue.h"
#include "tarvo3/fontview/glyph_drawing.h"
#include "tarvo3/fontview/glyph_labels.h"

namespace {
// Row pictures kept, in KiB: a couple of dozen screens.
constexpr int kCachedKiB = 64 * 1024;
}  // namespace

GlyphGrid::GlyphGrid(FontCatalogue& catalogue, QWidget* parent)
    : QAbstractScrollArea(parent), m_catalogue(catalogue), m_rows(kCachedKiB) {
    setObjectName(QStringLiteral("glyphGrid"));
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setAutoFillBackground(true);
    QPalette colours = viewport()->palette();
    colours.setColor(QPalette::Window, Qt::white);
    viewport()->setPalette(colours);
    verticalScrollBar()->setSingleStep(kCellHeight / 4);
    m_captionFont = font();
    m_captionFont.setPixelSize(11);
    // The number of columns follows the viewport's width, so there is nothing to scroll sideways
    // to.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void GlyphGrid::SetShown(std::vector<std::size_t> entries) {
    // The selection is a position and the new list may put the same entry elsewhere, so it is
    // carried over by entry index and looked up again below.
    std::optional<std::size_t> selectedEntry;
    if (m_selected && *m_selected < m_shown.size()) selectedEntry = m_shown[*m_selected];
    m_shown = std::move(entries);
    // The pictures are kept by row number and would show the old entries.
    m_rows.clear();
    m_selected.reset();
    if (selectedEntry) {
        const auto it = std::find(m_shown.begin(), m_shown.end(), *selectedEntry);
        if (it != m_shown.end()) m_selected = static_cast<std::size_t>(it - m_shown.begin());
    }
    UpdateScrollRange();
    viewport()->update();
    if (selectionChanged) selectionChanged();
}

// For a font whose glyphs have changed. m_shown is left alone, so its indices must already fit the
// new entries.
void GlyphGrid::CatalogueChanged() {
    m_rows.clear();
    viewport()->update();
}

int GlyphGrid::Columns() const {
    // At least one column even in a very narrow viewport, since callers divide by the result.
    return std::max(1, viewport()->width() / kCellWidth);
}

// In viewport coordinates, so a cell scrolled out of view has a negative top or one below the
// viewport. With 3 columns, position 7 is in row 2, column 1, both counted from 0.
QRect GlyphGrid::CellRect(std::size_t position) const {
    const int columns = Columns();
    const int row = static_cast<int>(position / static_cast<std::size_t>(columns));
    const int column = static_cast<int>(position % static_cast<std::size_t>(columns));
    return QRect(column * kCellWidth, row * kCellHeight - verticalScrollBar()->value(), kCellWidth,
                 kCellHeight);
}

std::optional<std::size_t> GlyphGrid::PositionAt(QPoint point) const {
    const int column = point.x() / kCellWidth;
    // Division rounds towards zero, so a point just left of the grid would count as column 0
    // without the sign test. The strip right of the last full column belongs to no cell.
    if (point.x() < 0 || column >= Columns()) return std::nullopt;
    const int y = point.y() + verticalScrollBar()->value();
    if (y < 0) return std::nullopt;
    const std::size_t position =
        static_cast<std::size_t>(y / kCellHeight) * static_cast<std::size_t>(Columns()) +
        static_cast<std::size_t>(column);
    if (position >= m_shown.size()) return std::nullopt;
    return position;
}

void GlyphGrid::Select(std::optional<std::size_t> position) {
    // A position past the end clears the selection.
    if (position && *position >= m_shown.size()) position.reset();
    m_selected = position;
    if (position) {
        const QRect cell = CellRect(*position);
        QScrollBar* bar = verticalScrollBar();
        // Scrolls just far enough to bring the whole cell into view: in a viewport 300 high, a
        // cell whose last pixel row is 349 needs 349 - 300 + 1 = 50.
        if (cell.top() < 0) bar->setValue(bar->value() + cell.top());
        if (cell.bottom() >= viewport()->height())
            bar->setValue(bar->value() + cell.bottom() - viewport()->height() + 1);
    }
    viewport()->update();
    if (selectionChanged) selectionChanged();
}

void GlyphGrid::UpdateScrollRange() {
    // Rounded up, so that a last row only partly filled counts: 7 cells in 3 columns take (7 + 2)
    // / 3 = 3 rows.
    const std::size_t rows = (m_shown.size() + static_cast<std::size_t>(Columns()) - 1) /
                             static_cast<std::size_t>(Columns());
    // The limit keeps the height within an int.
    const int total = static_cast<int>(std::min<std::size_t>(rows * kCellHeight, 1 << 30));
    verticalScrollBar()->setRange(0, std::max(0, total - viewport()->height()));
    verticalScrollBar()->setPageStep(viewport()->height());
}

void GlyphGrid::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // A new width can change the number of columns and with it the number of rows. The pictures
    // are dropped by the next paintEvent, which compares the column count.
    UpdateScrollRange();
}

// Draws one row without selection or scroll offset, so the picture stays usable when either
// changes. cells receives the number of cells drawn; the rest of a short last row stays white.
QPixmap GlyphGrid::RenderRow(std::size_t row, std::size_t* cells) {
    const int columns = Columns();
    QPixmap picture(columns * kCellWidth, kCellHeight);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setFont(m_captionFont);
    *cells = 0;
    for (int column = 0; column < columns; ++column) {
        const std::size_t position =
            row * static_cast<std::size_t>(columns) + static_cast<std::size_t>(column);
        if (position >= m_shown.size()) break;
        DrawCell(painter, m_shown[position], QPointF(column * kCellWidth, 0));
        ++*cells;
    }
    return picture;
}

void GlyphGrid::DrawCell(QPainter& painter, std::size_t entryIndex, QPointF at) {
    const CatalogueEntry& entry = m_catalogue.Entries()[entryIndex];
    const QRectF glyphArea(at, QSizeF(kCellWidth, kGlyphHeight));
    const CellBox cell = CellOf(m_catalogue.Head(), entry.code);
    // The glyph's extent is not passed on, so characters with the same cell are drawn at the same
    // scale and can be compared.
    const QTransform toCell = CellToWidget(cell, glyphArea);
    const QRectF cellBox =
        toCell.mapRect(QRectF(QPointF(cell.left, cell.descent), QPointF(cell.right, cell.ascent)));
    // The cell's edges and base line, faintly, so that glyphs can be compared
    // (plain lines: dotted ones cost more than the glyph).
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QColor(240, 205, 205));
    painter.drawRect(cellBox);
    painter.drawLine(toCell.map(QPointF(cell.left, 0)), toCell.map(QPointF(cell.right, 0)));
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Glyph returns the strokes by value, so they can be moved on to PlacedInCell.
    if (auto glyph = m_catalogue.Glyph(entry.code)) {
        painter.setPen(QPen(Qt::black, 1.2));
        DrawStrokes(painter, PlacedInCell(std::move(*glyph), entry.size.fLeftSide), toCell);
    } else {
        // Listed by its size record, but no glyph can be shown.
        painter.setPen(QPen(QColor(170, 170, 170), 1));
        painter.drawLine(cellBox.topLeft(), cellBox.bottomRight());
        painter.drawLine(cellBox.topRight(), cellBox.bottomLeft());
    }
    painter.setPen(QColor(60, 60, 60));
    painter.drawText(QRectF(at.x() + 2, kGlyphHeight, kCellWidth - 4, kCellHeight - kGlyphHeight),
                     Qt::AlignCenter, CellCaption(entry));
}

void GlyphGrid::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    const QRect dirty = event->rect();
    const int columns = Columns();
    // A row holds other entries once the number of columns differs.
    if (columns != m_rowsColumns) {
        m_rows.clear();
        m_rowsColumns = columns;
    }
    // The dirty rectangle is in viewport coordinates; adding the scroll value gives the place in
    // the whole grid, from which the rows follow.
    const int top = verticalScrollBar()->value() + dirty.top();
    const int bottom = verticalScrollBar()->value() + dirty.bottom();
    const std::size_t firstRow = static_cast<std::size_t>(std::max(0, top / kCellHeight));
    const std::size_t lastRow = static_cast<std::size_t>(std::max(0, bottom / kCellHeight));
    const std::size_t rows = (m_shown.size() + static_cast<std::size_t>(columns) - 1) /
                             static_cast<std::size_t>(columns);
    m_lastPainted = 0;
    m_lastRendered = 0;
    for (std::size_t row = firstRow; row <= lastRow && row < rows; ++row) {
        QPixmap* picture = m_rows.object(row);
        std::size_t cells = 0;
        if (!picture) {
            picture = new QPixmap(RenderRow(row, &cells));
            m_lastRendered += cells;
            // The cache takes ownership of the picture. Its cost is counted in KiB at 4 bytes a
            // pixel, as the limit is: 800 by 100 pixels cost 312. It is at least 1, so that small
            // pictures count too.
            m_rows.insert(row, picture,
                          std::max(1, picture->width() * picture->height() * 4 / 1024));
        }
        const QRect first = CellRect(row * static_cast<std::size_t>(columns));
        painter.drawPixmap(first.topLeft(), *picture);
        m_lastPainted +=
            std::min<std::size_t>(static_cast<std::size_t>(columns),
                                  m_shown.size() - row * static_cast<std::size_t>(columns));
    }
    // Drawn over the pictures, so moving the selection renders no row again. The inset leaves room
    // for the border line: in a cell 100 wide the frame covers pixels 0 to 98 and the border is
    // pixel 99.
    if (m_selected) {
        painter.setPen(QPen(QColor(0, 90, 200), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(CellRect(*m_selected).adjusted(1, 1, -2, -2));
    }
    // Cell borders.
    painter.setPen(QColor(225, 225, 225));
    for (int column = 1; column <= columns; ++column)
        painter.drawLine(column * kCellWidth - 1, dirty.top(), column * kCellWidth - 1,
                         dirty.bottom());
}

void GlyphGrid::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    setFocus(Qt::MouseFocusReason);
    // A click beside the cells or after the last one leaves the selection as it is.
    if (const auto position = PositionAt(event->position().toPoint())) Select(position);
}

void GlyphGrid::keyPressEvent(QKeyEvent* event) {
    if (m_shown.empty()) return QAbstractScrollArea::keyPressEvent(event);
    const std::size_t columns = static_cast<std::size_t>(Columns());
    // Cannot wrap below zero, as an empty grid has returned above.
    const std::size_t last = m_shown.size() - 1;
    // Without a selection the keys start from the first cell, so Right selects the second.
    const std::size_t current = m_selected.value_or(0);
    const std::size_t rowsPerPage =
        std::max<std::size_t>(1, static_cast<std::size_t>(viewport()->height() / kCellHeight));
    std::optional<std::size_t> next;
    switch (event->key()) {
        case Qt::Key_Left:
            next = current > 0 ? current - 1 : 0;
            break;
        case Qt::Key_Right:
            next = std::min(last, current + 1);
            break;
        case Qt::Key_Up:
            // In the top row the selection stays in its column instead of jumping to the first
            // cell.
            next = current >= columns ? current - columns : current;
            break;
        case Qt::Key_Down:
            // Above a short last row this may land on the last cell, in another column.
            next = std::min(last, current + columns);
            break;
        case Qt::Key_PageUp:
            // The positions are unsigned, so the comparison comes before the subtraction; less
            // than a page from the top goes to the first cell.
            next = current >= columns * rowsPerPage ? current - columns * rowsPerPage : 0;
            break;
        case Qt::Key_PageDown:
            next = std::min(last, current + columns * rowsPerPage);
            break;
        case Qt::Key_Home:
            next = 0;
            break;
        case Qt::Key_End:
            next = last;
            break;
        default:
            // Other keys go to the base class, which also decides whether the event counts as
            // handled.
            QAbstractScrollArea::keyPressEvent(event);
            return;
    }
    Select(next);
    event->accept();
}
