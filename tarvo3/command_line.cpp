/*
 * Turns the argument list into a CommandLine, decides from it and the environment whether windows
 * are shown, and supplies the help text. Parsing takes one option at a time and stops at the first
 * error; conflicts between options are checked once all are read. Nothing is carried out here: the
 * caller acts on the filled structure.
 */
#include "tarvo3/command_line.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "tarvo3/import/drawing_importers.h"
#include "tarvo3/whole_number.h"

// The line is reset first, so values from an earlier call do not survive. After a failure it holds
// the options read before the error and should not be used.
bool ParseCommandLine(const std::vector<std::string>& args, CommandLine* line, std::string* error) {
    *line = {};
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string option = args[i];
        std::optional<std::string> attached;
        // Only options that begin with two dashes are split, and at the first '=', so --script=a=b
        // gives the value "a=b". The optional tells an empty attached value, as in --language=,
        // from no attached value, which makes the next argument the value.
        if (const auto eq = option.find('=');
            option.rfind("--", 0) == 0 && eq != std::string::npos) {
            attached = option.substr(eq + 1);
            option.erase(eq);
        }
        // Help does not end the parsing, so a wrong option after it is still reported.
        if (option == "--help" || option == "-h") {
            line->help = true;
            continue;
        }
        if (option == "--save-settings") {
            line->saveSettings = true;
            continue;
        }
        if (option == "--gui" || option == "--demo") {
            (option == "--gui" ? line->gui : line->demo) = true;
            continue;
        }
        // Each name here needs a branch in the chain below; without one, the option would be
        // accepted and its value dropped.
        static const char* const kWithValue[] = {"--drawing",     "--select",    "--script",
                                                 "--plugin",      "--tolerance", "--language",
                                                 "--font-folder", "--code-page", "--plugin-folder",
                                                 "--settings",    "--screenshot"};
        bool known = false;
        for (const char* name : kWithValue) known = known || option == name;
        if (!known) {
            *error = "unknown option " + args[i];
            return false;
        }
        std::string value;
        if (attached) {
            value = *attached;
        } else if (i + 1 < args.size()) {
            // Advancing i keeps the loop from reading the value as an option. The value is taken
            // as it stands, even if it begins with dashes.
            value = args[++i];
        } else {
            *error = option + " needs a value";
            return false;
        }

        if (option == "--drawing") {
            line->drawing = value;
        } else if (option == "--select") {
            std::string why;
            if (!ParseSelection(value, &line->selection, &why)) {
                *error = "--select: " + why;
                return false;
            }
        } else if (option == "--script") {
            line->script = value;
        } else if (option == "--plugin") {
            line->plugin = value;
        } else if (option == "--tolerance") {
            // The negated comparison also rejects NaN, for which every ordered comparison is
            // false; a plain test for less than 1e-6 would let it through. Infinity passes that
            // test and is caught by isfinite.
            if (!ParseWholeText(value, &line->tolerance) || !(line->tolerance >= 1e-6) ||
                !std::isfinite(line->tolerance)) {
                *error = "--tolerance: \"" + value + "\" is no length of at least 0.000001";
                return false;
            }
        } else if (option == "--language") {
            line->language = value;
        } else if (option == "--font-folder") {
            line->fontFolder = value;
        } else if (option == "--code-page") {
            // Parsed into a local variable so that the optional is set only for a valid positive
            // number; unset means that the setting is not overridden.
            int codePage = 0;
            if (!ParseWholeText(value, &codePage) || codePage <= 0) {
                *error = "--code-page: \"" + value + "\" is no code page number (such as 936)";
                return false;
            }
            line->codePage = codePage;
        } else if (option == "--plugin-folder") {
            line->pluginFolder = value;
        } else if (option == "--settings") {
            line->settingsFile = value;
        } else if (option == "--screenshot") {
            line->screenshots = value;
        }
    }
    // Checked after the loop so that the order of the options does not matter: --gui --demo fails
    // just as --demo --gui does.
    if (line->demo && (line->gui || line->screenshots || line->script)) {
        *error = "--demo runs without windows and without a script";
        return false;
    }
    return true;
}

bool DisplayAvailable() {
    // A variable that is set but empty counts as unset.
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    // Tested before the display variables, because Qt draws off-screen on these platforms even
    // where DISPLAY is set.
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform &&
        (std::strcmp(platform, "offscreen") == 0 || std::strcmp(platform, "minimal") == 0))
        return false;
    return set("DISPLAY") || set("WAYLAND_DISPLAY");
}

// An explicit request wins even without a display, so --script with --gui shows windows while
// --script alone does not. The display state is a parameter, which keeps the decision independent
// of the environment.
bool UsesWindows(const CommandLine& line, bool displayAvailable) {
    if (line.gui || line.screenshots) return true;
    return displayAvailable && !line.script && !line.demo && !line.help && !line.saveSettings;
}

// The --drawing line, from the importers' table.
std::string DrawingOptionHelp() {
    return "  --drawing FILE        the drawing to import: " + DrawingExtensionList() +
           "\n"
           "                        (Hershey font); without it, a sample drawing of the\n"
           "                        letters Z, Y and R\n";
}

std::string UsageText() {
    // The raw strings are printed with their spaces and line breaks as written, so the columns are
    // aligned by hand. The tolerance default of 0.01 is repeated from CommandLine and must be
    // changed in both places.
    return R"(Usage: tarvo3 [options]

The Tarvo host: loads the plug-ins of its plug-in folder and a drawing, and
runs a plug-in's menu item. On a display it opens its main window (the
drawing, File > Open drawing, a menu per plug-in); without one, and without
--script, it runs a demo session of the font editor on the sample drawing.

)" + DrawingOptionHelp() +
           R"(  --select WHAT         the entities selected: all (the default), none, or
                        indices such as 0,2,5-7
  --script FILE         run the plug-in's menu item as FILE's actions tell
                        (see docs/host-script.md); the exit status tells whether
                        every action ran and the session ended
  --plugin NAME         the plug-in whose item the session opens (default: the
                        first one that offers an item)
  --tolerance T         largest distance between a curve and its polyline in
                        imported drawings, in drawing units (default 0.01)
  --gui                 open the main window (the default on a display when no
                        --script is given); with --script, the script's
                        actions are sent to the windows as input
  --screenshot DIR      open the windows and save each as DIR/NN-NAME.png just
                        before the script acts on it (without --script: the
                        main window only), then end
  --demo                run the demo session without windows, also on a display

Settings (stored with --save-settings; otherwise for this run only):
  --language LANG       language of the texts: en or zh_CN
  --font-folder DIR     folder of the font files
  --code-page N         ANSI code page of character codes (default 936)
  --plugin-folder DIR   folder of the plug-in libraries (default: the program's)
  --settings FILE       the settings file to use instead of the user's
  --save-settings       store the settings given on this command line

  --help                this text
)";
}
