#pragma once
// The OK and Cancel row at the foot of a host dialog.
#include <QBoxLayout>
#include <QDialog>
#include <QPushButton>

// Adds OK and Cancel to layout, wired to dialog's accept and reject; returns
// OK, which a dialog disables while its input cannot be used.
QPushButton* AddOkCancelButtons(QDialog& dialog, QBoxLayout& layout);
