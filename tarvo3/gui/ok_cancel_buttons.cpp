/*
 * Builds the button row with Qt's standard box, which fits button order to the platform; the
 * dialog owns the box, so the returned pointer lives as long as it does.
 */
#include "tarvo3/gui/ok_cancel_buttons.h"

#include <QDialogButtonBox>

QPushButton* AddOkCancelButtons(QDialog& dialog, QBoxLayout& layout) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    layout.addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    return buttons->button(QDialogButtonBox::Ok);
}
