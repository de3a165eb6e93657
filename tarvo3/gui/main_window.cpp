/*
 * Builds the menus over the drawing view and carries out what they start. Import, text, export and
 * plug-in runs all work on the one EntityManager the caller passes in, so the window keeps a
 * reference to it and no copy. Code here that changes the document tells the view afterwards and
 * then rewrites the status line, in that order. The AskFor methods gather input in modal dialogs
 * and hand it to methods that do the work and report failures, which can also be called without a
 * dialog. The last font, export path and G-code settings are kept between dialogs.
 */
#include "tarvo3/gui/main_window.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>

#include "kernel/document.h"
#include "kernel/host_settings.h"
#include "tarvo3/export/drawing_export.h"
#include "tarvo3/export/export_dialog.h"
#include "tarvo3/fontview/font_window.h"
#include "tarvo3/gui/drawing_view.h"
#include "tarvo3/import/drawing_import.h"
#include "tarvo3/import/drawing_importers.h"
#include "tarvo3/plugin_set.h"
#include "tarvo3/text/text_dialog.h"
#include "tarvo3/texts/host_texts.h"

namespace {

// Qt takes '&' in menu texts as the host's menus do; only a lone one at the
// end would be lost.
QString MenuText(const std::string& text) {
    return QString::fromStdString(text);
}

// Words the status line from the format that was really written, since the G-code result reports
// strokes and laser-off travel where the other two report entities. Travel is shown with three
// decimals, so 12.5 appears as 12.500.
QString ExportedStatus(const ExportOutcome& written, const QString& path) {
    switch (written.format) {
        case ExportFormat::Svg:
            return HostText("Exported SVG %1: %2 entities").arg(path).arg(written.entities);
        case ExportFormat::Dxf:
            return HostText("Exported DXF %1: %2 entities").arg(path).arg(written.entities);
        case ExportFormat::GCode:
            return HostText(
                       "Exported G-code %1: %2 strokes, laser-off travel %3 mm (%4 in "
                       "drawing order)")
                .arg(path)
                .arg(written.gcode.strokes)
                .arg(written.gcode.penUp, 0, 'f', 3)
                .arg(written.gcode.penUpAsDrawn, 0, 'f', 3);
    }
    // Reached only by a value outside the enumerators; leaving default out of the switch lets a
    // compiler point at a format added later without a text.
    return {};
}

}  // namespace

// The view is created first because the menu actions and callbacks below use it. The document and
// the plug-ins are held by reference or pointer and must outlive the window.
MainWindow::MainWindow(const PluginSet& plugins, EntityManager& document, double tolerance)
    : m_document(document), m_view(new DrawingView(document, this)), m_tolerance(tolerance) {
    setWindowTitle(QStringLiteral("Tarvo"));
    setObjectName(QStringLiteral("mainWindow"));
    setCentralWidget(m_view);
    m_view->selectionChanged = [this] { ShowSelectionStatus(); };

    QMenu* file = menuBar()->addMenu(HostText("&File"));
    file->addAction(HostText("&Open drawing..."), QKeySequence::Open, this,
                    [this] { AskForDrawing(); });
    file->addAction(HostText("Open &font..."), this, [this] { AskForFont(); });
    // SelectAll changes the document directly, so the repaint and the status line are asked for
    // here. The entities themselves stay the same, which is why update is enough and
    // DrawingChanged is not called.
    file->addAction(HostText("Select &all"), QKeySequence::SelectAll, this, [this] {
        m_document.SelectAll();
        m_view->update();
        ShowSelectionStatus();
    });
    file->addAction(HostText("&Export..."), this, [this] { AskForExport(); });
    file->addSeparator();
    file->addAction(HostText("&Quit"), QKeySequence::Quit, this, [this] { close(); });
    QMenu* view = menuBar()->addMenu(HostText("&View"));
    m_fitAction = view->addAction(HostText("&Fit drawing"), QKeySequence(Qt::Key_F), this,
                                  [this] { m_view->FitDrawing(); });
    QMenu* draw = menuBar()->addMenu(HostText("&Draw"));
    draw->addAction(HostText("&Text..."), this, [this] { AskForText(); });
    AddPluginMenus(plugins);
    resize(800, 560);
    m_view->setFocus();
    ShowSelectionStatus();
}

void MainWindow::AddPluginMenus(const PluginSet& plugins) {
    for (const auto& plugin : plugins.Plugins()) {
        // A plug-in without an item gets no menu and no map entry, so PluginMenu and ItemAction
        // return null for it.
        if (plugin->ItemCount() < Plugin::kFirstItem) continue;
        QMenu* menu = menuBar()->addMenu(MenuText(plugin->MenuText()));
        QAction* item = menu->addAction(MenuText(plugin->ItemText()));
        // The lambdas keep this plain pointer, not the loop variable, which is gone when a menu is
        // used later. The plug-in set keeps ownership.
        const Plugin* p = plugin.get();
        // Availability can change with the selection, so it is asked again each time the menu is
        // about to open and not fixed here.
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

// Relies on AddPluginMenus putting exactly one action in each plug-in menu: the first action is
// the item. An action inserted before it would be returned instead.
QAction* MainWindow::ItemAction(const Plugin& plugin) const {
    QMenu* menu = PluginMenu(plugin);
    return menu && !menu->actions().isEmpty() ? menu->actions().first() : nullptr;
}

void MainWindow::RunPluginItem(const Plugin& plugin, int item) {
    // Asked again here because this method is public and can be called without the menu having
    // opened and refreshed the action's enabled state.
    if (!plugin.IsItemAvailable(item)) return;
    plugin.RunItem(item);
    // The item may have changed the document in ways this window is not told of, so the view is
    // refreshed whatever the plug-in did.
    m_view->DrawingChanged();
    // The editor may have stored into the font the font window shows.
    if (m_fontWindow) m_fontWindow->Reload();
    ShowSelectionStatus();
}

void MainWindow::AskForDrawing() {
    const QString path = QFileDialog::getOpenFileName(
        this, HostText("Open drawing"), QString(),
        HostText("Drawings (%1);;All files (*)").arg(QString::fromStdString(DrawingFilePatterns())),
        nullptr, QFileDialog::DontUseNativeDialog);
    if (!path.isEmpty()) OpenDrawing(path);
}

bool MainWindow::OpenDrawing(const QString& path) {
    // The import goes into a separate result first. The document is cleared only after it
    // succeeded, which is what keeps the old drawing when a file is refused.
    ImportResult imported = ImportDrawing(path.toStdString(), ImportOptions{m_tolerance});
    if (!imported.Ok()) {
        QMessageBox::warning(this, HostText("Open drawing"),
                             QString::fromStdString(imported.error));
        return false;
    }
    m_document.Clear();
    // The shapes are moved out, so imported.drawing.shapes must not be read after this loop; the
    // skipped list below is untouched by it.
    for (Shape& shape : imported.drawing.shapes) m_document.Add(std::move(shape));
    m_view->DrawingChanged();
    setWindowTitle(QFileInfo(path).fileName() + QStringLiteral(" - Tarvo"));
    m_view->FitDrawing();
    ShowSelectionStatus();
    // Appends to the message ShowSelectionStatus has just set, so it has to come after that call.
    // With A and B skipped, the line ends in "; not imported: A, ...": the first one is named and
    // the dots stand for the rest.
    if (!imported.drawing.skipped.empty())
        statusBar()->showMessage(
            statusBar()->currentMessage() + HostText("; not imported: ") +
            QString::fromStdString(imported.drawing.skipped.front()) +
            (imported.drawing.skipped.size() > 1 ? QStringLiteral(", ...") : QString()));
    return true;
}

void MainWindow::AskForFont() {
    const QString path = QFileDialog::getOpenFileName(
        this, HostText("Open font"), QString::fromStdString(HostSettings::FontFolder()),
        HostText("Zsf fonts (*.zsf);;All files (*)"), nullptr, QFileDialog::DontUseNativeDialog);
    if (!path.isEmpty()) OpenFontWindow(path);
}

FontWindow* MainWindow::OpenFontWindow(const QString& path) {
    // One font window is reused for later fonts. It deletes itself when closed, and the QPointer
    // then turns null, so the next call makes a new one.
    if (!m_fontWindow) {
        m_fontWindow = new FontWindow(this);
        // Makes it a window of its own although it has a parent; the parent still owns it and
        // deletes it if it is open at the end.
        m_fontWindow->setWindowFlag(Qt::Window);
        m_fontWindow->setAttribute(Qt::WA_DeleteOnClose);
        m_fontWindow->placeInDrawing = [this](std::vector<T3Curve> curves) {
            PlaceInDrawing(std::move(curves));
        };
    }
    std::string error;
    if (!m_fontWindow->OpenFont(path.toStdString(), &error)) {
        // Both values go in with a single arg call, so a "%2" that happens to be in the path is
        // left as it is.
        QMessageBox::warning(
            this, HostText("Open font"),
            HostText("%1 cannot be opened as a font: %2").arg(path, QString::fromStdString(error)));
        // Drops a window that has nothing to show, such as one just created for a font that was
        // refused. A window that still holds a font stays. Null is returned in both cases.
        if (m_fontWindow->Catalogue().Entries().empty() && !m_fontWindow->Catalogue().IsOpen())
            delete m_fontWindow;
        return nullptr;
    }
    m_fontWindow->show();
    m_fontWindow->raise();
    return m_fontWindow;
}

FontWindow* MainWindow::CurrentFontWindow() const {
    return m_fontWindow;
}

void MainWindow::PlaceInDrawing(std::vector<T3Curve> curves) {
    AddSelected({std::move(curves)});
}

// The old selection is cleared before adding, so that afterwards just the new entities are
// selected. An empty list therefore leaves nothing selected.
void MainWindow::AddSelected(std::vector<std::vector<T3Curve>> shapes) {
    m_document.ClearSelection();
    for (auto& shape : shapes) {
        const std::size_t index = m_document.Add(std::move(shape));
        // Guards against an index that names no entity, so that such a shape is not selected.
        if (index < m_document.Count()) m_document.SetSelected(index, true);
    }
    m_view->DrawingChanged();
    ShowSelectionStatus();
}

void MainWindow::AskForText() {
    QString font = m_lastFont;
    // A font open in the font window takes precedence over the one last used in the text dialog.
    if (m_fontWindow && m_fontWindow->Catalogue().IsOpen())
        font = QString::fromStdString(m_fontWindow->Catalogue().Path());
    TextDialog dialog(font, this);
    // Leaving here keeps m_lastFont as it was, so a cancelled dialog does not change the next
    // one's starting font.
    if (dialog.exec() != QDialog::Accepted || !dialog.HasFont()) return;
    m_lastFont = dialog.FontField()->text();
    std::vector<std::vector<T3Curve>> shapes = dialog.Result().entities;
    AddSelected(std::move(shapes));
}

void MainWindow::AskForExport() {
    ExportDialog dialog(m_gcode, this);
    dialog.PathField()->setText(m_lastExport);
    if (dialog.exec() != QDialog::Accepted) return;
    ExportTo(dialog.Path(), dialog.Settings());
}

bool MainWindow::ExportTo(const QString& path, const GCodeSettings& settings) {
    // Remembered before the export is tried, so after a failure the export dialog opens with the
    // same path and settings to correct.
    m_gcode = settings;
    m_lastExport = path;
    const ExportOutcome outcome = ExportDrawing(m_document, path.toStdString(), settings);
    if (!outcome.ok) {
        QMessageBox::warning(this, HostText("Export"), QString::fromStdString(outcome.message));
        return false;
    }
    statusBar()->showMessage(ExportedStatus(outcome, path));
    return true;
}

void MainWindow::ShowSelectionStatus() {
    statusBar()->showMessage(HostText("%1 of %2 entities selected")
                                 .arg(m_document.SelectedCount())
                                 .arg(m_document.Count()));
}
