// tarvo3: the host application stand-in (see host_app.h).
#include <QGuiApplication>
#include <cstdio>
#include <iostream>

#include "tarvo3/host_app.h"

namespace {

// Qt's messages go to stderr as usual, except the note that a root session
// has no runtime folder, which says nothing about the host's work.
void ForwardQtMessage(QtMsgType, const QMessageLogContext&, const QString& message) {
    if (message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"))) return;
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

}  // namespace

int main(int argc, char** argv) {
    // The host has no windows yet: Qt draws off-screen (SVG text needs its
    // fonts), with or without a display, unless told otherwise.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt sees only the program's name, so that no option of the host is taken
    // for one of its own.
    qInstallMessageHandler(ForwardQtMessage);
    static int qtArgc = 1;
    static char* qtArgv[] = {argv[0], nullptr};
    QGuiApplication application(qtArgc, qtArgv);

    const std::vector<std::string> args(argv + 1, argv + argc);
    return RunHost(args, std::cout, std::cerr);
}
