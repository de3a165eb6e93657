#pragma once
// File > Export...: the file to write (its extension chooses SVG, DXF or
// G-code) and, for G-code, the laser's power, the feed and the units.
#include <QDialog>

#include "tarvo3/export/gcode_export.h"

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;

class ExportDialog : public QDialog {
  public:
    ExportDialog(const GCodeSettings& settings, QWidget* parent = nullptr);

    QString Path() const;
    GCodeSettings Settings() const;

    QLineEdit* PathField() const { return m_path; }
    QDoubleSpinBox* PowerField() const { return m_power; }
    QDoubleSpinBox* FeedField() const { return m_feed; }
    QComboBox* UnitsField() const { return m_units; }
    QPushButton* OkButton() const { return m_ok; }

  private:
    void PathChanged();

    QLineEdit* m_path;
    QDoubleSpinBox* m_power;
    QDoubleSpinBox* m_feed;
    QComboBox* m_units;
    QLabel* m_kind;
    QPushButton* m_ok;
};
