/*
 * Carries out one run of the host from its arguments to an exit status. RunHost parses the command
 * line, reads the script, applies the settings, loads the plug-ins and fills the kernel's current
 * document, then goes on to the font, export, window, session or demo steps. The SetUp helpers
 * return an optional status: an empty one means carry on, a value ends the run with it, and that
 * value may be 0. Results go to out, warnings and errors to err. The document is shared through
 * CurrentCommandManager, so selection, export and sessions all see what SetUpDocument stored
 * there.
 */
#include "tarvo3/host_app.h"

#include <optional>

#include "host/zsf_font.h"
#include "kernel/document.h"
#include "kernel/host_settings.h"
#include "tarvo3/command_line.h"
#include "tarvo3/demo/demo_session.h"
#include "tarvo3/export/drawing_export.h"
#include "tarvo3/fontview/font_catalogue.h"
#include "tarvo3/gui/gui_session.h"
#include "tarvo3/host_preferences.h"
#include "tarvo3/import/drawing_import.h"
#include "tarvo3/import/sample_drawing.h"
#include "tarvo3/plugin_set.h"
#include "tarvo3/script/script_session.h"
#include "tarvo3/text/font_text.h"

namespace {

// For a run whose command line was understood but whose work failed, such as an unreadable font or
// a failed export.
constexpr int kExitFailed = 1;
// For input that has to be changed before a run makes sense: arguments, the script, a setting
// given on the command line, or the selection.
constexpr int kExitUsage = 2;

void PrintPlugins(const PluginSet& plugins, std::ostream& out) {
    for (const auto& plugin : plugins.Plugins()) {
        out << "Plug-in " << plugin->Name() << " (" << plugin->File() << "), number "
            << plugin->Number();
        // Plug-ins without an item are listed too, just without the menu part, so a user can see
        // that they were loaded.
        if (plugin->ItemCount() > 0)
            out << ": menu " << WithoutAccelerator(plugin->MenuText()) << " > "
                << WithoutAccelerator(plugin->ItemText());
        out << "\n";
    }
}

void PrintDrawing(const std::string& name, const ImportedDrawing& drawing, std::ostream& out) {
    const Box2d extent = drawing.Extent();
    out << "Drawing " << name << ": " << drawing.shapes.size()
        << (drawing.shapes.size() == 1 ? " entity" : " entities");
    // An empty extent has no meaningful corners, so a drawing without geometry gets its count and
    // no coordinates.
    if (!extent.IsEmpty())
        out << ", from (" << extent.min.x << ", " << extent.min.y << ") to (" << extent.max.x
            << ", " << extent.max.y << ")";
    if (!drawing.skipped.empty()) out << "; not imported: " << drawing.SkippedList();
    out << "\n";
}

// Finds the plug-in a session or the demo will open, or prints why there is none and returns null.
// The caller turns null into the exit status. The result belongs to plugins.
const Plugin* PluginForSession(const PluginSet& plugins, const CommandLine& line,
                               const std::string& folder, std::ostream& err) {
    // Find can also give a plug-in that has no menu item, for instance when it was asked for by
    // name, which is why ItemCount is checked separately below.
    const Plugin* plugin = plugins.Find(line.plugin.value_or(""));
    if (!plugin) {
        err << "tarvo3: "
            << (line.plugin ? "no plug-in is called " + *line.plugin
                            : "no plug-in offers a menu item")
            << " in " << folder << "\n";
    } else if (plugin->ItemCount() < Plugin::kFirstItem) {
        err << "tarvo3: the plug-in " << plugin->Name() << " offers no menu item\n";
        plugin = nullptr;
    }
    return plugin;
}

// The settings with the command line's overrides, made the kernel's; the
// exit status when the run must stop here.
std::optional<int> SetUpSettings(const CommandLine& line, HostPreferences* preferences,
                                 std::ostream& out, std::ostream& err) {
    // The command line may name another settings file, so both the reading here and the storing
    // below go through this one store.
    const PreferenceStore store(line.settingsFile);
    std::vector<std::string> warnings;
    std::string error;
    *preferences = WithOverrides(store.Read(&warnings), line);
    const bool applied = ApplyPreferences(*preferences, line, &warnings, &error);
    // Printed before the result is looked at, so warnings gathered on the way to an error are not
    // lost.
    for (const std::string& warning : warnings) err << "tarvo3: warning: " << warning << "\n";
    if (!applied) {
        err << "tarvo3: " << error << "\n";
        return kExitUsage;
    }
    // Comes after ApplyPreferences, so an override that was refused never reaches the store. What
    // is written is the stored settings merged with this run's overrides.
    if (line.saveSettings) {
        if (!store.Write(*preferences, &error)) {
            err << "tarvo3: " << error << "\n";
            return kExitFailed;
        }
        out << "Settings stored in " << store.Location() << "\n";
        // Storing the settings is a complete run: the 0 makes RunHost stop with success before it
        // loads plug-ins or a drawing.
        return 0;
    }
    // Language, font folder and code page are read back from the kernel, so the line shows what is
    // in force after fallbacks and not what was asked for.
    out << "Settings: language " << HostSettings::Language() << ", font folder "
        << HostSettings::FontFolder() << ", code page " << HostSettings::CodePage()
        << ", plug-in folder " << PluginFolderOf(*preferences) << "\n";
    return std::nullopt;
}

// Takes one UTF-16 unit, which is how the layout and the coverage lists hand over their
// characters.
std::string Utf8(char16_t unit) {
    return CString(std::u16string(1, unit)).ToUtf8();
}

// The text of --text set with --font, added to the drawing; the exit status
// when the font cannot be read.
std::optional<int> AddText(const CommandLine& line, ImportedDrawing& drawing, std::ostream& out,
                           std::ostream& err) {
    // Needs both line.font and line.text to be set, as they are dereferenced unchecked here.
    // SetUpDocument tests the text before calling.
    CZsfFont font;
    if (!font.ReadZsfFile(CString::FromUtf8(*line.font))) {
        err << "tarvo3: --font " << *line.font << ": " << font.GetLastErrorText().ToUtf8() << "\n";
        return kExitFailed;
    }
    TextSettings settings;
    settings.text = CString::FromUtf8(*line.text).GetString();
    settings.height = line.textHeight;
    settings.letterSpacing = line.letterSpacing;
    FontText text = SetTextWithFont(font, settings);
    const LayoutBox& box = text.layout.box;
    out << "Text set with " << *line.font << " at a cell height of " << line.textHeight << ": "
        << text.entities.size() << (text.entities.size() == 1 ? " entity" : " entities")
        << " (one per character drawn), from (" << box.minX << ", " << box.minY << ") to ("
        << box.maxX << ", " << box.maxY << ")\n";
    for (const PlacedChar& placed : text.layout.chars) {
        out << "  " << Utf8(placed.unit) << "  line " << placed.line + 1 << ", pen " << placed.penX
            << " to " << placed.nextPenX << ", " << placed.strokeCount
            << (placed.strokeCount == 1 ? " stroke" : " strokes")
            << (placed.missing ? ", no glyph" : "") << "\n";
    }
    // A missing glyph is a warning and not a failure: the rest of the text is still added and the
    // run goes on.
    for (const std::string& missing : text.layout.missing)
        err << "tarvo3: warning: the font has no glyph for \"" << missing
            << "\"; its cell is left empty\n";
    // Appended after any imported shapes, so those keep their positions and the text's entities
    // follow them. The shapes are moved, leaving text.entities used up.
    for (Shape& shape : text.entities) drawing.shapes.push_back(std::move(shape));
    return std::nullopt;
}

// The drawing (imported, or the sample; with --text alone, only the text) as
// the host's document, selected as the command line says; the exit status
// when that fails.
std::optional<int> SetUpDocument(const CommandLine& line, std::ostream& out, std::ostream& err) {
    ImportedDrawing drawing;
    // Keeps the sample out of a run that gives only a text; the drawing stays empty until AddText
    // fills it.
    if (line.text && !line.drawing) {
        // The text alone.
    } else if (line.drawing) {
        ImportResult imported = ImportDrawing(*line.drawing, ImportOptions{line.tolerance});
        if (!imported.Ok()) {
            err << "tarvo3: " << imported.error << "\n";
            return kExitFailed;
        }
        drawing = std::move(imported.drawing);
    } else {
        drawing = SampleDrawing();
    }
    // Runs before the document is touched, so a font that cannot be read ends the run with the
    // kernel's document unchanged.
    if (line.text)
        if (const auto stop = AddText(line, drawing, out, err)) return stop;
    PrintDrawing(line.drawing.value_or(line.text ? "(the text)" : "(the sample: Z, Y, R)"), drawing,
                 out);
    EntityManager& document = CurrentCommandManager().EntMgr();
    // The document belongs to the kernel and may already hold entities, so it is emptied before
    // the shapes move in.
    document.Clear();
    for (Shape& shape : drawing.shapes) document.Add(std::move(shape));
    std::string error;
    // Has to follow the Add loop, because the selection is applied to entities in the document.
    // The text's entities are there by now and can be selected as well.
    if (!ApplySelection(line.selection, document, &error)) {
        err << "tarvo3: --select: " << error << "\n";
        return kExitUsage;
    }
    return std::nullopt;
}

// The font window's facts without windows: what the font holds and how much of
// each character set it covers.
void PrintCatalogue(const FontCatalogue& catalogue, std::ostream& out) {
    out << "Font " << catalogue.Path() << " \"" << catalogue.Name()
        << "\": " << catalogue.Entries().size() << " characters stored";
    // The first and last entries are read as the ends of the code range; front and back need at
    // least one entry, hence the test.
    if (!catalogue.Entries().empty())
        out << ", codes " << catalogue.Entries().front().code << " to "
            << catalogue.Entries().back().code;
    out << "\n";
    for (CharacterSet set :
         {CharacterSet::Ascii, CharacterSet::Gb2312Level1, CharacterSet::Gb2312Level2}) {
        const Coverage coverage = catalogue.CoverageOf(set);
        out << "  " << NameOf(set) << ": " << coverage.present << " of " << coverage.total;
        // Missing characters are spelled out for 1 to 20 of them. With 21 or more the line stops
        // at the counts, which keeps a large set from flooding the output.
        if (!coverage.missing.empty() && coverage.missing.size() <= 20) {
            out << "; missing";
            for (char16_t ch : coverage.missing) out << " " << Utf8(ch);
        }
        out << "\n";
    }
}

// Runs the script without real windows; the windowed counterpart goes through RunGui. The
// selection printed first is the one the plug-in will find.
int RunSession(const HostScript& script, const Plugin& plugin, std::ostream& out,
               std::ostream& err) {
    const EntityManager& document = CurrentCommandManager().EntMgr();
    out << "Session " << script.name << ": " << document.SelectedCount() << " of "
        << document.Count() << " entities selected; opening " << plugin.Name() << " > "
        << WithoutAccelerator(plugin.ItemText()) << "\n";
    const SessionOutcome outcome = RunScriptSession(script, plugin, Plugin::kFirstItem);
    if (!outcome.ok) {
        err << "tarvo3: " << outcome.message << "\n";
        return kExitFailed;
    }
    out << "Session " << script.name << ": every action ran and the dialogs are closed\n";
    return 0;
}

int RunDemo(const Plugin& plugin, std::ostream& out, std::ostream& err) {
    out << "Demo: " << plugin.Name()
        << " makes a font of the sample letters (no windows are shown; see tarvo3 --help)\n";
    // The demo gets the same document SetUpDocument filled, so it works on the drawing and
    // selection announced earlier in the output.
    const DemoOutcome demo = RunDemoSession(plugin, CurrentCommandManager().EntMgr());
    if (!demo.ok) {
        err << "tarvo3: the demo failed: " << demo.message << "\n";
        return kExitFailed;
    }
    out << "Font file: " << demo.fontPath << "\n" << demo.message;
    return 0;
}

}  // namespace

int RunHost(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    CommandLine line;
    std::string error;
    if (!ParseCommandLine(args, &line, &error)) {
        err << "tarvo3: " << error << "\nTry tarvo3 --help.\n";
        return kExitUsage;
    }
    if (line.help) {
        out << UsageText();
        return 0;
    }
    // A script is checked whole before anything else happens.
    HostScript script;
    // Reading it this early means a faulty script stops the run before settings are stored or a
    // plug-in is loaded.
    if (line.script && !ReadHostScript(*line.script, &script, &error)) {
        err << "tarvo3: " << error << "\n";
        return kExitUsage;
    }

    HostPreferences preferences;
    if (const auto stop = SetUpSettings(line, &preferences, out, err)) return *stop;

    // Taken from the merged preferences, so a folder given on the command line wins over the
    // stored one. The same string is used later in error messages.
    const std::string pluginFolder = PluginFolderOf(preferences);
    PluginSet plugins;
    std::vector<std::string> problems;
    plugins.LoadFolder(pluginFolder, &problems);
    // A plug-in that fails to load is reported but does not end the run; whether one is needed is
    // decided further down.
    for (const std::string& problem : problems) err << "tarvo3: " << problem << "\n";
    PrintPlugins(plugins, out);

    if (const auto stop = SetUpDocument(line, out, err)) return *stop;

    // Decided once and used by all the branches below, so they agree on whether this run has
    // windows.
    const bool windows = UsesWindows(line, DisplayAvailable());
    // With --text the font has already served to set the text, so it is not opened as a catalogue.
    // Otherwise it is opened even when windows follow, so that an unreadable font ends the run
    // with status 1 before a window appears.
    if (line.font && !line.text) {
        FontCatalogue catalogue;
        std::string why;
        if (!catalogue.Open(*line.font, &why)) {
            err << "tarvo3: --font " << *line.font << ": " << why << "\n";
            return kExitFailed;
        }
        if (!windows) {
            PrintCatalogue(catalogue, out);
            // Listing the font is the whole job unless a script or an export was asked for too.
            // For example, --font alone without a display ends here with 0.
            if (!line.script && !line.exportPath) return 0;
        }
    }
    // Stands before any session, so the exported file holds the drawing as it was set up, without
    // changes a plug-in may make later.
    if (line.exportPath) {
        GCodeSettings gcode{line.laserPower, line.feed, line.inches};
        const ExportOutcome exported =
            ExportDrawing(CurrentCommandManager().EntMgr(), *line.exportPath, gcode);
        if (!exported.ok) {
            err << "tarvo3: --export " << exported.message << "\n";
            return kExitFailed;
        }
        out << "Exported " << exported.message << "\n";
        // An export without windows or script is finished here; with either of them the run
        // continues into it.
        if (!line.script && !windows) return 0;
    }
    // Setting a text without windows is complete once SetUpDocument has printed it. A script or
    // --demo still has work to do and passes on.
    if (!windows && line.text && !line.script && !line.demo) return 0;
    if (!windows && line.drawing && !line.script && !line.demo) {
        out << "No windows are shown without a display: give --script FILE to run a session "
               "on this drawing.\n";
        return 0;
    }
    // A session or the demo needs a plug-in with an item; the main window alone does not.
    const Plugin* plugin = nullptr;
    // In a run with windows and no script, plugin stays null and a folder without a usable plug-in
    // is no error.
    if (line.script || !windows) {
        plugin = PluginForSession(plugins, line, pluginFolder, err);
        if (!plugin) return kExitFailed;
    }
    if (windows) {
        GuiOptions options;
        options.script = line.script ? &script : nullptr;
        options.plugin = plugin;
        options.screenshots = line.screenshots;
        options.tolerance = line.tolerance;
        // With --text the font was an ingredient of the drawing, so no font window is opened on
        // it.
        if (!line.text) options.font = line.font;
        return RunGui(plugins, options, out, err);
    }
    // Reached without windows, so the branch above has set plugin and it can be dereferenced.
    return line.script ? RunSession(script, *plugin, out, err) : RunDemo(*plugin, out, err);
}
