#pragma once
// The text dialog's preview: the laid-out strokes fitted to the widget, y
// up, and a red box in the cell of each character the font lacks.
#include <QWidget>

#include "typeset/text_layout.h"

class TextPreview : public QWidget {
  public:
    explicit TextPreview(QWidget* parent = nullptr);
    void Show(TextLayout layout);
    const TextLayout& Layout() const { return m_layout; }
    QTransform ToWidget() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    TextLayout m_layout;
};
