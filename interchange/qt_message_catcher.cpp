/*
 * Diverts Qt's log messages for as long as a catcher lives, then restores the previous handler.
 * The text sits in one static shared by all catchers, and constructing another clears it.
 */
#include "interchange/qt_message_catcher.h"

#include <QString>

namespace interchange {
namespace {

QString& CaughtMessage() {
    static QString message;
    return message;
}

void CatchMessage(QtMsgType, const QMessageLogContext&, const QString& message) {
    if (CaughtMessage().isEmpty()) CaughtMessage() = message;
}

}  // namespace

QtMessageCatcher::QtMessageCatcher() : m_previous(qInstallMessageHandler(CatchMessage)) {
    CaughtMessage().clear();
}

QtMessageCatcher::~QtMessageCatcher() {
    qInstallMessageHandler(m_previous);
}

std::string QtMessageCatcher::Reason() {
    QString text = CaughtMessage();
    const qsizetype because = text.indexOf(QLatin1String("because: "));
    // 9 is the length of "because: ".
    if (because >= 0) text = text.mid(because + 9);
    return text.trimmed().toStdString();
}

}  // namespace interchange
