/*
 * Shows coverage as a partly filled bar with a caption. SetCoverage stores the fraction and the
 * text and asks for a repaint; painting uses only these two.
 */
#include "tarvo3/fontview/coverage_bar.h"

#include <QPainter>

#include "tarvo3/texts/host_texts.h"

CoverageBar::CoverageBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("coverageBar"));
    setMinimumHeight(22);
}

void CoverageBar::SetCoverage(const QString& setName, const Coverage& coverage) {
    // An empty set counts as 0 instead of dividing by zero; 30 of 40 gives 0.75.
    m_fraction = coverage.total ? static_cast<double>(coverage.present) / coverage.total : 0;
    m_text = HostText("%1: %2 of %3 (%4 %)")
                 .arg(setName)
                 .arg(coverage.present)
                 .arg(coverage.total)
                 .arg(100.0 * m_fraction, 0, 'f', 1);
    update();
}

void CoverageBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // One pixel less each way, since drawRect's outline would otherwise fall outside the widget on
    // the right and bottom.
    const QRect frame = rect().adjusted(0, 0, -1, -1);
    painter.fillRect(frame, QColor(235, 235, 235));
    painter.fillRect(
        QRect(frame.topLeft(), QSize(static_cast<int>(frame.width() * m_fraction), frame.height())),
        QColor(120, 190, 120));
    painter.setPen(QColor(150, 150, 150));
    painter.drawRect(frame);
    painter.setPen(Qt::black);
    painter.drawText(frame, Qt::AlignCenter, m_text);
}
