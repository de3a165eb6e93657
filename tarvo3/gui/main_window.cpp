#include "tarvo3/gui/main_window.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>

#include "kernel/document.h"
#include "tarvo3/gui/drawing_view.h"
#include "tarvo3/import/drawing_import.h"
#include "tarvo3/import/drawing_importers.h"
#include "tarvo3/plugin_set.h"

namespace {

// Qt takes '&' in menu texts as the host's menus do; only a lone one at the
// end would be lost.
QString MenuText(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

MainWindow::MainWindow(const PluginSet& plugins, EntityManager& document, double tolerance)
    : m_document(document), m_view(new DrawingView(document, this)), m_tolerance(tolerance) {
    setWindowTitle(QStringLiteral("Tarvo"));
    setObjectName(QStringLiteral("mainWindow"));
    setCentralWidget(m_view);
    m_view->selectionChanged = [this] { ShowSelectionStatus(); };

    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&Open drawing..."), QKeySequence::Open, this,
                    [this] { AskForDrawing(); });
    file->addAction(QStringLiteral("Select &all"), QKeySequence::SelectAll, this, [this] {
        m_document.SelectAll();
        m_view->update();
        ShowSelectionStatus();
    });
    file->addSeparator();
    file->addAction(QStringLiteral("&Quit"), QKeySequence::Quit, this, [this] { close(); });
    QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
    m_fitAction = view->addAction(QStringLiteral("&Fit drawing"), QKeySequence(Qt::Key_F), this,
                                  [this] { m_view->FitDrawing(); });
    AddPluginMenus(plugins);
    resize(800, 560);
    m_view->setFocus();
    ShowSelectionStatus();
}

void MainWindow::AddPluginMenus(const PluginSet& plugins) {
    for (const auto& plugin : plugins.Plugins()) {
        if (plugin->ItemCount() < Plugin::kFirstItem) continue;
        QMenu* menu = menuBar()->addMenu(MenuText(plugin->MenuText()));
        QAction* item = menu->addAction(MenuText(plugin->ItemText()));
        const Plugin* p = plugin.get();
        connect(menu, &QMenu::aboutToShow, this,
                [item, p] { item->setEnabled(p->IsItemAvailable(Plugin::kFirstItem)); });
        connect(item, &QAction::triggered, this,
                [this, p] { RunPluginItem(*p, Plugin::kFirstItem); });
        m_pluginMenus[p] = menu;
    }
}

QMenu* MainWindow::PluginMenu(const Plugin& plugin) const {
    const auto it = m_pluginMenus.find(&plugin);
    return it == m_pluginMenus.end() ? nullptr : it->second;
}

QAction* MainWindow::ItemAction(const Plugin& plugin) const {
    QMenu* menu = PluginMenu(plugin);
    return menu && !menu->actions().isEmpty() ? menu->actions().first() : nullptr;
}

void MainWindow::RunPluginItem(const Plugin& plugin, int item) {
    if (!plugin.IsItemAvailable(item)) return;
    plugin.RunItem(item);
    m_view->update();
    ShowSelectionStatus();
}

void MainWindow::AskForDrawing() {
    const QString path = QFileDialog::getOpenFileName(
        this, QStringLiteral("Open drawing"), QString(),
        QString::fromStdString("Drawings (" + DrawingFilePatterns() + ");;All files (*)"), nullptr,
        QFileDialog::DontUseNativeDialog);
    if (!path.isEmpty()) OpenDrawing(path);
}

bool MainWindow::OpenDrawing(const QString& path) {
    ImportResult imported = ImportDrawing(path.toStdString(), ImportOptions{m_tolerance});
    if (!imported.Ok()) {
        QMessageBox::warning(this, QStringLiteral("Open drawing"),
                             QString::fromStdString(imported.error));
        return false;
    }
    m_document.Clear();
    for (Shape& shape : imported.drawing.shapes) m_document.Add(std::move(shape));
    setWindowTitle(QFileInfo(path).fileName() + QStringLiteral(" - Tarvo"));
    m_view->FitDrawing();
    ShowSelectionStatus();
    if (!imported.drawing.skipped.empty())
        statusBar()->showMessage(
            statusBar()->currentMessage() + QStringLiteral("; not imported: ") +
            QString::fromStdString(imported.drawing.skipped.front()) +
            (imported.drawing.skipped.size() > 1 ? QStringLiteral(", ...") : QString()));
    return true;
}

void MainWindow::ShowSelectionStatus() {
    statusBar()->showMessage(QStringLiteral("%1 of %2 entities selected")
                                 .arg(m_document.SelectedCount())
                                 .arg(m_document.Count()));
}
