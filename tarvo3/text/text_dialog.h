#pragma once
// Draw > Text...: text set with a font, previewed as it will stand (a red
// box for each character the font lacks, named below), then added to the
// drawing as one entity per character, selected.
#include <QDialog>
#include <memory>

#include "host/zsf_font.h"
#include "tarvo3/text/font_text.h"

class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TextPreview;

class TextDialog : public QDialog {
  public:
    explicit TextDialog(const QString& fontPath, QWidget* parent = nullptr);

    // The text as set with the chosen font and values; empty when no font
    // could be read.
    const FontText& Result() const { return m_text; }
    bool HasFont() const { return m_fontRead; }

    QLineEdit* FontField() const { return m_fontPath; }
    QPlainTextEdit* TextField() const { return m_textField; }
    QDoubleSpinBox* HeightField() const { return m_height; }
    QDoubleSpinBox* SpacingField() const { return m_spacing; }
    QLabel* Problems() const { return m_problems; }
    TextPreview* Preview() const { return m_preview; }
    QPushButton* OkButton() const { return m_ok; }

  private:
    void ReadFont();
    void SetText();

    std::unique_ptr<CZsfFont> m_font;
    bool m_fontRead = false;
    FontText m_text;
    QLineEdit* m_fontPath;
    QPlainTextEdit* m_textField;
    QDoubleSpinBox* m_height;
    QDoubleSpinBox* m_spacing;
    QLabel* m_problems;
    TextPreview* m_preview;
    QPushButton* m_ok;
};
