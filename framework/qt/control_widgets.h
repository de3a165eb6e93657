#pragma once
// Widgets for the controls that Qt has no exact counterpart of.
#include <QImage>
#include <QWidget>

class QToolButton;

// A frame, a picture or a window made by code: draws its frame (as the
// control's style says) and the image last presented to it, inside the edge.
class ImageWidget : public QWidget {
  public:
    ImageWidget(QWidget* parent, int edge, bool blackFrame);
    // stretch: the image fills the control (a picture's bitmap); otherwise it
    // is shown pixel for pixel (what a view presents has the client's size).
    void SetImage(const QImage& image, bool stretch = false);
    const QImage& Image() const { return m_image; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QImage m_image;
    bool m_stretch = false;
    int m_edge;
    bool m_blackFrame;
};

// An up-down control: two arrow buttons, the up one on top.
class SpinWidget : public QWidget {
  public:
    explicit SpinWidget(QWidget* parent);
    QToolButton* UpButton() const { return m_up; }
    QToolButton* DownButton() const { return m_down; }

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    QToolButton* m_up;
    QToolButton* m_down;
};
