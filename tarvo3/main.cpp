// tarvo3: the host application stand-in (see host_app.h).
#include <QApplication>
#include <QGuiApplication>
#include <cstdio>
#include <iostream>
#include <memory>

#include "tarvo3/command_line.h"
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
    const std::vector<std::string> args(argv + 1, argv + argc);
    CommandLine line;
    std::string ignored;  // RunHost reports a bad command line itself
    const bool display = DisplayAvailable();
    const bool windows = ParseCommandLine(args, &line, &ignored) && UsesWindows(line, display);
    if (windows && !display && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        std::cerr << "tarvo3: no display to open windows on (DISPLAY is not set); run it on one, "
                     "or set QT_QPA_PLATFORM=offscreen\n";
        return 2;
    }
    // Without windows Qt draws off-screen (SVG text needs its fonts), with or
    // without a display, unless told otherwise.
    if (!windows && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt sees only the program's name, so that no option of the host is taken
    // for one of its own.
    qInstallMessageHandler(ForwardQtMessage);
    static int qtArgc = 1;
    static char* qtArgv[] = {argv[0], nullptr};
    std::unique_ptr<QGuiApplication> application;
    if (windows)
        application = std::make_unique<QApplication>(qtArgc, qtArgv);
    else
        application = std::make_unique<QGuiApplication>(qtArgc, qtArgv);
    return RunHost(args, std::cout, std::cerr);
}
