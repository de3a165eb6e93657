/*
 * Asks for the file to export to and the G-code settings, and hands both back through Path and
 * Settings without writing anything itself. Each change of the path, typed or browsed, runs
 * PathChanged, which shows the format found by the same function the export uses. The OK button
 * and the G-code fields are enabled from that result, so a name of unknown format cannot be
 * accepted with OK.
 */
#include "tarvo3/export/export_dialog.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "tarvo3/export/drawing_export.h"
#include "tarvo3/gui/ok_cancel_buttons.h"
#include "tarvo3/texts/host_texts.h"

ExportDialog::ExportDialog(const GCodeSettings& settings, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("exportDialog"));
    setWindowTitle(HostText("Export"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    auto* pathRow = new QHBoxLayout;
    m_path = new QLineEdit(this);
    m_path->setObjectName(QStringLiteral("path"));
    m_path->setPlaceholderText(QStringLiteral("drawing.svg, drawing.dxf, drawing.gcode"));
    pathRow->addWidget(m_path, 1);
    auto* browse = new QToolButton(this);
    browse->setText(QStringLiteral("..."));
    pathRow->addWidget(browse);
    form->addRow(HostText("File:"), pathRow);
    m_kind = new QLabel(this);
    form->addRow(HostText("Format:"), m_kind);
    m_power = new QDoubleSpinBox(this);
    m_power->setObjectName(QStringLiteral("power"));
    m_power->setRange(0, 100000);
    m_power->setDecimals(0);
    // Set after the range: a new spin box ends at 99.99, so a power of 1000 set earlier would be
    // cut to that.
    m_power->setValue(settings.power);
    form->addRow(HostText("Laser power (S):"), m_power);
    m_feed = new QDoubleSpinBox(this);
    m_feed->setObjectName(QStringLiteral("feed"));
    m_feed->setRange(0.001, 1000000);
    m_feed->setDecimals(1);
    m_feed->setValue(settings.feed);
    form->addRow(HostText("Feed (F, a minute):"), m_feed);
    m_units = new QComboBox(this);
    m_units->setObjectName(QStringLiteral("units"));
    m_units->addItem(QStringLiteral("mm"));
    m_units->addItem(QStringLiteral("inch"));
    // The index follows the order of the two addItem calls, and Settings reads inches back as
    // index 1.
    m_units->setCurrentIndex(settings.inches ? 1 : 0);
    form->addRow(HostText("Units:"), m_units);
    layout->addLayout(form);
    m_ok = AddOkCancelButtons(*this, *layout);
    connect(browse, &QToolButton::clicked, this, [this] {
        // The filter picked in the file dialog is not asked for (nullptr), so the format still
        // comes from the name alone; a cancelled dialog returns an empty path and leaves the field
        // as it was.
        const QString path = QFileDialog::getSaveFileName(
            this, HostText("Export"), m_path->text(),
            HostText("SVG (*.svg);;DXF (*.dxf);;G-code (*.gcode *.nc *.ngc)"), nullptr,
            QFileDialog::DontUseNativeDialog);
        if (!path.isEmpty()) m_path->setText(path);
    });
    connect(m_path, &QLineEdit::textChanged, this, [this] { PathChanged(); });
    // Nothing has changed the text yet, so the first state is set by hand; m_ok and the fields
    // must exist by now.
    PathChanged();
}

QString ExportDialog::Path() const {
    return m_path->text();
}

GCodeSettings ExportDialog::Settings() const {
    // Filled by position: the order must match the members of GCodeSettings.
    return {m_power->value(), m_feed->value(), m_units->currentIndex() == 1};
}

void ExportDialog::PathChanged() {
    const auto format = ExportFormatOf(m_path->text().toStdString());
    // False as well when there is no format, since an empty optional equals no value.
    const bool gcode = format == ExportFormat::GCode;
    // The missing format is tested first, because the later branches dereference it.
    m_kind->setText(!format ? HostText("give a name ending in .svg, .dxf or .gcode")
                    : *format == ExportFormat::Svg ? HostText("SVG, stroked paths in millimetres")
                    : *format == ExportFormat::Dxf ? HostText("DXF, a polyline per stroke")
                                                   : HostText("G-code for a GRBL-style laser"));
    for (QWidget* field : {static_cast<QWidget*>(m_power), static_cast<QWidget*>(m_feed),
                           static_cast<QWidget*>(m_units)})
        field->setEnabled(gcode);
    m_ok->setEnabled(format.has_value());
}
