#pragma once
// How much of a character set a font covers, as a bar and a count.
#include <QWidget>

#include "tarvo3/fontview/font_catalogue.h"

class CoverageBar : public QWidget {
  public:
    explicit CoverageBar(QWidget* parent = nullptr);
    void SetCoverage(const QString& setName, const Coverage& coverage);
    const QString& Text() const { return m_text; }
    QSize sizeHint() const override { return {260, 22}; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    double m_fraction = 0;
    QString m_text;
};
