/*
 * Builds the text dialog and keeps its preview, problem line and OK button in step with the input.
 * A changed font path goes through ReadFont, which reads the font and then calls SetText; the
 * other fields call SetText directly. SetText recomputes m_text from scratch each time, so the
 * result matches the fields shown.
 */
#include "tarvo3/text/text_dialog.h"

#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "kernel/host_settings.h"
#include "tarvo3/gui/ok_cancel_buttons.h"
#include "tarvo3/text/text_preview.h"
#include "tarvo3/texts/host_texts.h"

TextDialog::TextDialog(const QString& fontPath, QWidget* parent)
    : QDialog(parent), m_font(std::make_unique<CZsfFont>()) {
    setObjectName(QStringLiteral("textDialog"));
    setWindowTitle(HostText("Text"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    auto* fontRow = new QHBoxLayout;
    m_fontPath = new QLineEdit(fontPath, this);
    m_fontPath->setObjectName(QStringLiteral("font"));
    fontRow->addWidget(m_fontPath, 1);
    auto* browse = new QToolButton(this);
    browse->setText(QStringLiteral("..."));
    fontRow->addWidget(browse);
    form->addRow(HostText("Font:"), fontRow);
    m_textField = new QPlainTextEdit(this);
    m_textField->setObjectName(QStringLiteral("text"));
    m_textField->setMaximumHeight(70);
    form->addRow(HostText("Text:"), m_textField);
    m_height = new QDoubleSpinBox(this);
    m_height->setObjectName(QStringLiteral("height"));
    // The lower bound keeps the height above zero.
    m_height->setRange(0.01, 10000);
    m_height->setDecimals(3);
    m_height->setValue(10);
    m_height->setSuffix(QStringLiteral(" mm"));
    form->addRow(HostText("Height of the cell:"), m_height);
    m_spacing = new QDoubleSpinBox(this);
    m_spacing->setObjectName(QStringLiteral("letterSpacing"));
    // Negative values are allowed and draw the characters closer together.
    m_spacing->setRange(-1000, 1000);
    m_spacing->setDecimals(3);
    m_spacing->setSuffix(QStringLiteral(" mm"));
    form->addRow(HostText("Letter spacing:"), m_spacing);
    layout->addLayout(form);
    m_preview = new TextPreview(this);
    layout->addWidget(m_preview, 1);
    m_problems = new QLabel(this);
    m_problems->setObjectName(QStringLiteral("problems"));
    m_problems->setWordWrap(true);
    m_problems->setStyleSheet(QStringLiteral("color: #b00000"));
    layout->addWidget(m_problems);
    m_ok = AddOkCancelButtons(*this, *layout);
    connect(browse, &QToolButton::clicked, this, [this] {
        const QString path = QFileDialog::getOpenFileName(
            this, HostText("Open font"), QString::fromStdString(HostSettings::FontFolder()),
            HostText("Zsf fonts (*.zsf);;All files (*)"), nullptr,
            QFileDialog::DontUseNativeDialog);
        // Cancelling gives an empty path and leaves the field alone; otherwise setting it triggers
        // ReadFont through textChanged.
        if (!path.isEmpty()) m_fontPath->setText(path);
    });
    // Connected only after the widgets exist and hold their first values, because SetText uses the
    // preview, the problem label and the OK button.
    connect(m_fontPath, &QLineEdit::textChanged, this, [this] { ReadFont(); });
    connect(m_textField, &QPlainTextEdit::textChanged, this, [this] { SetText(); });
    connect(m_height, &QDoubleSpinBox::valueChanged, this, [this] { SetText(); });
    connect(m_spacing, &QDoubleSpinBox::valueChanged, this, [this] { SetText(); });
    // The initial path was set before the connection, so no signal has read it yet.
    ReadFont();
    resize(560, 420);
}

void TextDialog::ReadFont() {
    // The outcome is kept, so that edits to text, height or spacing need not read the file again.
    m_fontRead = m_font->ReadZsfFile(CString::FromUtf8(m_fontPath->text().toStdString()));
    SetText();
}

void TextDialog::SetText() {
    // Emptied first, so that a font that fails to read leaves no entities of the previous one
    // behind.
    m_text = FontText{};
    if (!m_fontRead) {
        m_problems->setText(
            m_fontPath->text().isEmpty()
                ? HostText("Choose the font to set the text with.")
                : HostText("The font cannot be read: %1")
                      .arg(QString::fromStdString(m_font->GetLastErrorText().ToUtf8())));
        m_preview->Show({});
        m_ok->setEnabled(false);
        return;
    }
    TextSettings settings;
    settings.text = m_textField->toPlainText().toStdU16String();
    settings.height = m_height->value();
    settings.letterSpacing = m_spacing->value();
    m_text = SetTextWithFont(*m_font, settings);
    QString missing;
    // Missing glyphs are only reported; the characters that could be set still appear and can be
    // accepted.
    for (const std::string& ch : m_text.layout.missing)
        missing +=
            (missing.isEmpty() ? QString() : QStringLiteral(" ")) + QString::fromStdString(ch);
    m_problems->setText(missing.isEmpty() ? QString()
                                          : HostText("The font has no glyph for: %1").arg(missing));
    m_preview->Show(m_text.layout);
    // OK needs at least one entity, so an empty text or one without strokes cannot be confirmed.
    m_ok->setEnabled(!m_text.entities.empty());
}
