#pragma once
// The host's main window: the drawing, File > Open drawing, View > Fit drawing
// (key F), and one menu per plug-in item (its text from command 11; command 21 decides whether it
// is available each time the menu opens, command 20 runs it).
#include <QMainWindow>
#include <QPointer>
#include <map>
#include <vector>

#include "kernel/entity.h"
#include "tarvo3/export/gcode_export.h"

class DrawingView;
class FontWindow;
class QAction;
class QMenu;
class EntityManager;
class Plugin;
class PluginSet;

class MainWindow : public QMainWindow {
  public:
    MainWindow(const PluginSet& plugins, EntityManager& document, double tolerance);

    DrawingView* View() const { return m_view; }
    QAction* FitAction() const { return m_fitAction; }
    // Imports path (SVG, DXF, Hershey font) as the drawing; a failure is shown
    // to the user and leaves the drawing as it was. False on failure.
    bool OpenDrawing(const QString& path);
    // Runs a plug-in's menu item when it says it is available.
    void RunPluginItem(const Plugin& plugin, int item);
    // The menu item of a plug-in, and its menu (null for a plug-in without one).
    QAction* ItemAction(const Plugin& plugin) const;
    QMenu* PluginMenu(const Plugin& plugin) const;
    // The status line: how much of the drawing is selected.
    void ShowSelectionStatus();

    // Opens the font window on path (UTF-8); a font that cannot be read is
    // shown to the user. The window, or null when the font was refused.
    FontWindow* OpenFontWindow(const QString& path);
    FontWindow* CurrentFontWindow() const;
    // Adds curves to the drawing as one new entity, the only one selected.
    void PlaceInDrawing(std::vector<T3Curve> curves);
    // Adds each shape as an entity; the new ones are the selection.
    void AddSelected(std::vector<std::vector<T3Curve>> shapes);

    // Draw > Text... and File > Export...: the dialogs, run modally.
    void AskForText();
    void AskForExport();
    // Writes the drawing to path as its extension says; a failure is shown.
    bool ExportTo(const QString& path, const GCodeSettings& settings);

  private:
    void AddPluginMenus(const PluginSet& plugins);
    void AskForDrawing();
    void AskForFont();

    EntityManager& m_document;
    DrawingView* m_view;
    QAction* m_fitAction = nullptr;
    double m_tolerance;
    std::map<const Plugin*, QMenu*> m_pluginMenus;
    QPointer<FontWindow> m_fontWindow;
    QString m_lastFont;    // the text dialog starts with it
    QString m_lastExport;  // the export dialog starts with it
    GCodeSettings m_gcode;
};
