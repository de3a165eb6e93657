/*
 * Paints a framed image and places a pair of arrow buttons. SetImage only stores the picture and
 * asks for a repaint; paintEvent later draws from the stored members. SpinWidget paints nothing
 * itself and places its buttons anew on each resize.
 */
#include "framework/qt/control_widgets.h"

#include <QPainter>
#include <QToolButton>

ImageWidget::ImageWidget(QWidget* parent, int edge, bool blackFrame)
    : QWidget(parent), m_edge(edge), m_blackFrame(blackFrame) {}

void ImageWidget::SetImage(const QImage& image, bool stretch) {
    m_image = image;
    m_stretch = stretch;
    update();
}

void ImageWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The image keeps clear of the edge: with m_edge 2, a 100x50 widget leaves 96x46 from (2, 2).
    const QRect inner = rect().adjusted(m_edge, m_edge, -m_edge, -m_edge);
    if (!m_image.isNull()) {
        if (m_stretch) {
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(inner, m_image);
        } else {
            painter.drawImage(inner.topLeft(), m_image);
        }
    }
    if (m_edge > 0) {
        // A sunken edge: dark above and left, light below and right.
        const QRect r = rect().adjusted(0, 0, -1, -1);
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.setPen(palette().color(QPalette::Light));
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
    }
    if (m_blackFrame && m_image.isNull()) {
        painter.setPen(Qt::black);
        // With a one-pixel pen drawRect covers one pixel more each way, hence the -1.
        painter.drawRect(inner.adjusted(0, 0, -1, -1));
    }
}

SpinWidget::SpinWidget(QWidget* parent)
    : QWidget(parent), m_up(new QToolButton(this)), m_down(new QToolButton(this)) {
    for (QToolButton* button : {m_up, m_down}) {
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoRaise(false);
    }
    m_up->setArrowType(Qt::UpArrow);
    m_down->setArrowType(Qt::DownArrow);
}

void SpinWidget::resizeEvent(QResizeEvent*) {
    const int half = height() / 2;
    m_up->setGeometry(0, 0, width(), half);
    // The lower button takes the odd pixel: height 21 gives 10 above and 11 below.
    m_down->setGeometry(0, half, width(), height() - half);
}
