#include "tarvo3/gui/gui_session.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>

#include "framework/cwnd.h"
#include "framework/qt/dialog_view.h"
#include "framework/qt/qt_event_driver.h"
#include "framework/qt/qt_strings.h"
#include "framework/qt/qt_user.h"
#include "kernel/document.h"
#include "kernel/view_present.h"
#include "tarvo3/fontview/font_window.h"
#include "tarvo3/gui/main_window.h"
#include "tarvo3/plugin_set.h"
#include "tarvo3/script/expectation.h"
#include "tarvo3/texts/host_texts.h"

namespace {

constexpr int kExitFailed = 1;

// "Add Zsf Font" -> "add-zsf-font", for file names; fallback when the title
// has no Latin letters or digits.
QString Slug(const QString& title, const QString& fallback) {
    QString slug;
    for (const QChar ch : title.toLower()) {
        if (ch.isLetterOrNumber() && ch.unicode() < 128)
            slug += ch;
        else if (!slug.endsWith(QLatin1Char('-')))
            slug += QLatin1Char('-');
    }
    while (slug.endsWith(QLatin1Char('-'))) slug.chop(1);
    return slug.isEmpty() ? fallback : slug;
}

class Screenshots {
  public:
    explicit Screenshots(const std::string& folder, std::ostream& out)
        // Absolute now: the plug-in changes the current directory while its
        // file dialogs are open.
        : m_folder(QDir(QString::fromStdString(folder)).absolutePath()), m_out(out) {
        QDir().mkpath(m_folder);
    }
    void Take(QWidget* window, const QString& what) {
        const QString name = QStringLiteral("%1-%2.png")
                                 .arg(m_count++, 2, 10, QLatin1Char('0'))
                                 .arg(Slug(what, window->objectName().toLower()));
        const QString path = QDir(m_folder).filePath(name);
        if (window->grab().save(path))
            m_out << "Screenshot " << path.toStdString() << "\n";
        else
            m_out << "Screenshot " << path.toStdString() << " could not be written\n";
    }

  private:
    QString m_folder;
    std::ostream& m_out;
    int m_count = 0;
};

// The scripted session at the windows: the item runs once the main window is
// up; its dialogs take the script's actions as input events.
int RunScriptAtWindows(MainWindow& window, CQtUser& user, const Plugin& plugin,
                       const GuiOptions& options, std::ostream& out, std::ostream& err) {
    std::vector<ScriptAction> actions;
    for (const HostScriptStep& step : options.script->steps) actions.push_back(step.action);
    QtEventDriver driver(user, std::move(actions));
    std::optional<Screenshots> shots;
    if (options.screenshots) shots.emplace(*options.screenshots, out);
    if (shots)
        driver.beforeAction = [&](QWidget* shown, std::size_t) {
            shots->Take(shown, shown->windowTitle());
        };
    // Expectations are checked against what the windows show, as the headless
    // session checks them against the model.
    const HostScript& script = *options.script;
    driver.checkpoint = [&](std::size_t index, QWidget* shown) {
        const auto* box = qobject_cast<QMessageBox*>(shown);
        const CString message = box ? FromQString(box->text()) : CString();
        DialogView* view = user.TopView();
        return UnmetExpectation(script.steps.at(index),
                                {box ? &message : nullptr, view ? view->Dialog() : nullptr});
    };
    QTimer::singleShot(0, &window, [&] {
        if (shots) shots->Take(&window, QStringLiteral("main window"));
        // As a user picks it: the menu opens (asking whether the item is
        // available), then the item.
        if (QMenu* menu = window.PluginMenu(plugin)) emit menu->aboutToShow();
        if (QAction* item = window.ItemAction(plugin); item && item->isEnabled()) item->trigger();
        if (shots) shots->Take(&window, QStringLiteral("main window after"));
        QApplication::quit();
    });
    QApplication::exec();
    if (driver.Failed()) {
        const std::size_t index = driver.FailedAction();
        if (index < script.steps.size())
            err << "tarvo3: " << ScriptPlace(script, script.steps[index]) << driver.FailureReason()
                << "\n";
        else
            err << "tarvo3: " << script.name << ": " << driver.Error() << "\n";
        return kExitFailed;
    }
    if (driver.ActionsLeft() > 0) {
        err << "tarvo3: "
            << ScriptPlace(script, script.steps[script.steps.size() - driver.ActionsLeft()])
            << "the session ended before this action: the plug-in's dialogs are closed\n";
        return kExitFailed;
    }
    out << "Session " << options.script->name
        << ": every action ran at the windows and the dialogs are closed\n";
    return 0;
}

}  // namespace

int RunGui(const PluginSet& plugins, const GuiOptions& options, std::ostream& out,
           std::ostream& err) {
    InstallQtTranslations();
    CQtUser user;
    const ViewPresentHook previous = SetViewPresentHook([&user](CWnd* view, const QImage& image) {
        if (view) user.Present(view->m_hWnd, image);
    });
    struct RestoreHook {
        ViewPresentHook hook;
        ~RestoreHook() { SetViewPresentHook(hook); }
    } restore{previous};

    MainWindow window(plugins, CurrentCommandManager().EntMgr(), options.tolerance);
    user.SetMainWindow(&window);
    window.show();
    if (options.font && !window.OpenFontWindow(QString::fromStdString(*options.font))) {
        err << "tarvo3: --font " << *options.font << ": the font cannot be read\n";
        return kExitFailed;
    }

    if (options.script) return RunScriptAtWindows(window, user, *options.plugin, options, out, err);
    // Only the main window: taken once it is up, then the run ends. The
    // screenshots outlive the event loop that takes them.
    std::optional<Screenshots> shots;
    if (options.screenshots) {
        shots.emplace(*options.screenshots, out);
        QTimer::singleShot(0, &window, [&] {
            shots->Take(&window, QStringLiteral("main window"));
            if (QWidget* font = window.CurrentFontWindow())
                shots->Take(font, QStringLiteral("font window"));
            QApplication::quit();
        });
    }
    QApplication::exec();
    return 0;
}
