/*
 * Runs the font editor without a user: it writes host scripts as text, parses them and plays them
 * against the plug-in. A session per sample letter stores that letter in a font in a new temporary
 * folder, and a last session kerns one pair. The letters must come first, since the first session
 * creates the font file and the kerning needs the stored glyphs. The first error ends the demo;
 * otherwise the outcome carries the font's path and a summary.
 */
#include "tarvo3/demo/demo_session.h"

#include <cstdlib>
#include <filesystem>
#include <iterator>

#include "kernel/document.h"
#include "kernel/host_settings.h"
#include "tarvo3/demo/font_summary.h"
#include "tarvo3/import/sample_drawing.h"
#include "tarvo3/plugin_set.h"
#include "tarvo3/script/script_session.h"

namespace {

constexpr char kFontFile[] = "demo.zsf";

// Bearings are kept as text because they are pasted into the script's type actions.
struct LetterBearings {
    const char* left;
    const char* right;
};
constexpr LetterBearings kBearings[] = {{"1", "1"}, {"0.5", "0.5"}, {"1", "0.8"}};
// The entries go by position in kSampleLetters, whose size includes the terminating null, hence
// the minus one.
static_assert(std::size(kBearings) == sizeof kSampleLetters - 1);

// The pair the demo kerns once its letters are stored: Y moved towards Z.
constexpr char kKernedPair[] = "ZY";
constexpr char kPairKerning[] = "-0.5";

// mkdtemp replaces the six X characters in place, so the string itself becomes the new folder's
// name. An empty result means failure.
std::string FreshFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tarvo3-demo-XXXXXX").string();
    return mkdtemp(pattern.data()) ? pattern : std::string();
}

}  // namespace

// The numbers are ids from the dialog templates and must follow them: click 7001 is the browse
// button, while expect-dialog 7001 is the font-properties dialog.
std::string DemoScript(char letter, bool createFont, const std::string& fontFile) {
    const std::size_t i = std::string(kSampleLetters).find(letter);
    // A letter that is not a sample letter gives npos, which fails the range test and falls back
    // to the first entry.
    const LetterBearings bearings = kBearings[i < std::size(kBearings) ? i : 0];
    std::string script = "# The demo: letter " + std::string(1, letter) + "\n" +
                         "click 7001\n"
                         "choose-file \"" +
                         fontFile + "\"\n";
    // Only the session that creates the font meets the question and the properties dialog; for
    // later letters these steps would find nothing to act on.
    if (createFont)
        script +=
            "answer yes\n"
            "expect-dialog 7001\n"
            "type 7006 \"Tarvo demo\"\n"
            "click ok\n";
    script += "type 7002 " + std::string(1, letter) + "\n" + "type 7032 " + bearings.left + "\n" +
              "type 7033 " + bearings.right + "\n" +
              "click 7031\n"
              "click ok\n";
    return script;
}

// After 7048 opens the kerning dialog, 7002 means its two-character field, not the editor's
// character field. The two final OK clicks close the kerning dialog and then the editor.
std::string DemoKerningScript(const std::string& fontFile) {
    return "# The demo: the kerning of the pair " + std::string(kKernedPair) +
           "\n"
           "click 7001\n"
           "choose-file \"" +
           fontFile +
           "\"\n"
           "click 7048\n"
           "expect-dialog 7000\n"
           "type 7002 " +
           kKernedPair + "\n" + "type 7046 " + kPairKerning +
           "\n"
           "click 7047\n"
           "click ok\n"
           "click ok\n";
}

DemoOutcome RunDemoSession(const Plugin& plugin, EntityManager& drawing) {
    const std::string folder = FreshFolder();
    if (folder.empty()) return {false, {}, "the demo cannot make a folder for its font"};
    // Set before any session, because the scripts name the font without a folder and the summary
    // looks for it in this one.
    HostSettings::SetFontFolder(folder);

    // Returns an empty string on success, otherwise the parser's or the session's message.
    auto run = [&plugin](const std::string& text, const std::string& name) -> std::string {
        HostScript script;
        std::string error;
        if (!ParseHostScript(text, name, &script, &error)) return error;
        return RunScriptSession(script, plugin, Plugin::kFirstItem).message;
    };
    const std::string letters = kSampleLetters;
    // Entity i is taken as the glyph of letter i, and the shorter of the two lists ends the loop:
    // a drawing with two entities stores two letters. Clearing the selection first leaves exactly
    // one entity selected for each session.
    for (std::size_t i = 0; i < letters.size() && i < drawing.Count(); ++i) {
        drawing.ClearSelection();
        drawing.SetSelected(i, true);
        const std::string error = run(DemoScript(letters[i], i == 0, kFontFile),
                                      std::string("demo script for ") + letters[i]);
        if (!error.empty()) return {false, {}, error};
    }
    const std::string error = run(DemoKerningScript(kFontFile), "demo script for the kerning");
    if (!error.empty()) return {false, {}, error};
    const std::string path = folder + "/" + kFontFile;
    return {true, path, DescribeFont(path)};
}
