#pragma once
// The selected glyph, large, as the glyph editor's preview shows it: the base
// line, ascent and descent lines and the cell's edges red dotted, the real
// size (left bearing, ink, right bearing, from descent to ascent) blue
// dotted. Over it the stroke order: each stroke numbered at its start with an
// arrow at its end, and the pen-up moves between strokes dashed.
#include <QWidget>
#include <optional>
#include <vector>

#include "tarvo3/fontview/glyph_drawing.h"

class GlyphDetailView : public QWidget {
  public:
    explicit GlyphDetailView(QWidget* parent = nullptr);

    // strokes as stored; leftSide and rightSide its bearings.
    void Show(const CellBox& cell, std::vector<Stroke> strokes, double leftSide, double rightSide);
    void Clear();

    // The strokes as drawn, placed in the cell, and the transform to pixels.
    const std::vector<Stroke>& Strokes() const { return m_strokes; }
    QTransform ToWidget() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::optional<CellBox> m_cell;
    std::vector<Stroke> m_strokes;
    double m_leftSide = 0, m_rightSide = 0;
};
