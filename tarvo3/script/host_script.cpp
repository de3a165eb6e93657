/*
 * Turns the text of a host script into a list of steps, stopping at the first bad line.
 * ReadHostScript loads the file and passes its content to ParseHostScript, which trims each line,
 * skips blanks and comments, and sends the rest through SplitWords and then ParseStep. ParseStep
 * looks the first word up in the table of verbs, which decides how many arguments must follow and
 * how they are read. The helpers report a bare reason, and ParseHostScript puts the script's name
 * and line number before it.
 */
#include "tarvo3/script/host_script.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>

#include "framework/afxtypes.h"
#include "interchange/printable_text.h"
#include "tarvo3/whole_number.h"

namespace {

// The words of a line: bare words end at a blank; a word in double quotes
// may hold blanks and the escapes \" \\ \n \t.
bool SplitWords(const std::string& line, std::vector<std::string>* words, std::string* error) {
    // The index i is shared by the whole scan: each pass skips blanks, then consumes one word. For
    // type 7001 "a b" the result is three words: type, 7001 and a b.
    std::size_t i = 0;
    while (true) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        if (i >= line.size()) return true;
        std::string word;
        // Only a quote at the start of a word opens a quoted text; one inside a bare word is an
        // ordinary character.
        if (line[i] != '"') {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t') word += line[i++];
            words->push_back(word);
            continue;
        }
        ++i;
        bool closed = false;
        while (i < line.size()) {
            const char c = line[i++];
            if (c == '"') {
                closed = true;
                break;
            }
            if (c != '\\') {
                word += c;
                continue;
            }
            // A backslash at the very end has nothing to escape; leaving the loop with closed
            // still false reports the text as not closed.
            if (i >= line.size()) break;
            const char escaped = line[i++];
            switch (escaped) {
                case '"':
                case '\\':
                    word += escaped;
                    break;
                case 'n':
                    word += '\n';
                    break;
                case 't':
                    word += '\t';
                    break;
                default:
                    *error = std::string("unknown escape \\") + escaped + " in a quoted text";
                    return false;
            }
        }
        if (!closed) {
            *error = "a quoted text is not closed";
            return false;
        }
        // Without this test, "a"b would silently become two words.
        if (i < line.size() && line[i] != ' ' && line[i] != '\t') {
            *error = "a blank must follow a quoted text";
            return false;
        }
        // Pushed even when empty, so "" can stand for an empty text argument.
        words->push_back(word);
    }
}

bool ParseControlId(const std::string& word, int* id) {
    if (word == "ok" || word == "cancel") {
        *id = word == "ok" ? IDOK : IDCANCEL;
        return true;
    }
    // The whole word must be a number from 0 to 65535, so 70000 is refused.
    return ParseWholeText(word, id) && *id >= 0 && *id <= 0xFFFF;
}

bool ParseAnswer(const std::string& word, int* answer) {
    static const std::map<std::string, int> answers = {
        {"ok", IDOK},         {"cancel", IDCANCEL}, {"abort", IDABORT}, {"retry", IDRETRY},
        {"ignore", IDIGNORE}, {"yes", IDYES},       {"no", IDNO}};
    const auto it = answers.find(word);
    if (it == answers.end()) return false;
    *answer = it->second;
    return true;
}

enum class Arguments { None, Id, IdText, Text, Answer };

// One row of the language: which arguments a verb takes, which action it becomes and, for the
// expect verbs, what is checked. Rows that leave expect out are plain user actions.
struct Verb {
    Arguments arguments;
    ScriptActionKind kind;
    HostScriptStep::Expect expect = HostScriptStep::Expect::Nothing;
};

const std::map<std::string, Verb>& Verbs() {
    using K = ScriptActionKind;
    using E = HostScriptStep::Expect;
    // Built on the first call and shared afterwards. A new verb needs a row here, and a new form
    // of arguments also needs handling in UsageOf and ParseStep.
    static const std::map<std::string, Verb> verbs = {
        {"type", {Arguments::IdText, K::Type}},
        {"type-keys", {Arguments::IdText, K::TypeChars}},
        {"click", {Arguments::Id, K::Click}},
        {"spin-up", {Arguments::Id, K::SpinUp}},
        {"spin-down", {Arguments::Id, K::SpinDown}},
        {"leave", {Arguments::Id, K::Leave}},
        {"enter", {Arguments::None, K::Enter}},
        {"esc", {Arguments::None, K::Escape}},
        {"close", {Arguments::None, K::CloseBox}},
        {"answer", {Arguments::Answer, K::AnswerMessageBox}},
        {"choose-file", {Arguments::Text, K::ChooseFile}},
        {"cancel-file", {Arguments::None, K::CancelFileDialog}},
        {"expect-message", {Arguments::Text, K::Checkpoint, E::Message}},
        {"expect-dialog", {Arguments::Id, K::Checkpoint, E::Dialog}},
        {"expect-text", {Arguments::IdText, K::Checkpoint, E::Text}},
    };
    return verbs;
}

const char* UsageOf(Arguments arguments) {
    switch (arguments) {
        case Arguments::None:
            return "no arguments";
        case Arguments::Id:
            return "a control id";
        case Arguments::IdText:
            return "a control id and a text";
        case Arguments::Text:
            return "a text";
        case Arguments::Answer:
            return "one of ok, cancel, yes, no, abort, retry, ignore";
    }
    return "";
}

// One line into *step; false with the reason in *error.
bool ParseStep(const std::vector<std::string>& words, HostScriptStep* step, std::string* error) {
    // words must not be empty. ParseHostScript ensures this by skipping blank lines, so SplitWords
    // finds at least one word.
    const auto it = Verbs().find(words[0]);
    if (it == Verbs().end()) {
        *error = "unknown action \"" + words[0] + "\"";
        return false;
    }
    const Verb& verb = it->second;
    // The count includes the verb itself: 1 for enter, 3 for type with its id and text, 2 for the
    // other forms.
    const std::size_t wanted = verb.arguments == Arguments::None     ? 1
                               : verb.arguments == Arguments::IdText ? 3
                                                                     : 2;
    // The exact count is settled first, so that words[1] and words.back() below are the arguments
    // meant. A text with blanks must be quoted, or it counts as several words.
    if (words.size() != wanted) {
        *error = words[0] + " takes " + UsageOf(verb.arguments);
        return false;
    }
    ScriptAction& action = step->action;
    action.kind = verb.kind;
    step->expect = verb.expect;
    if (verb.arguments == Arguments::Id || verb.arguments == Arguments::IdText) {
        int id = 0;
        if (!ParseControlId(words[1], &id)) {
            *error = "\"" + words[1] + "\" is no control id (a number, ok or cancel)";
            return false;
        }
        // Stored in both places because the verb may be an action or an expectation; the block for
        // expectations below clears the copy in action.
        action.controlId = id;
        step->expectId = id;
    }
    if (verb.arguments == Arguments::Text || verb.arguments == Arguments::IdText) {
        const CString text = CString::FromUtf8(words.back());
        action.text = text;
        step->expectText = text;
    }
    if (verb.arguments == Arguments::Answer && !ParseAnswer(words[1], &action.answer)) {
        *error = "\"" + words[1] + "\" is no answer: give " + UsageOf(Arguments::Answer);
        return false;
    }
    // An expectation becomes a checkpoint labelled with its source line. Its id and text stay in
    // expectId and expectText, where UnmetExpectation reads them, and are removed from the action.
    if (verb.expect != HostScriptStep::Expect::Nothing) {
        action.label = step->source;
        action.controlId = 0;
        action.text = CString();
    }
    return true;
}

std::string Trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    // For two blanks, "ok" and a carriage return, first is 2 and the last kept index is 3, giving
    // a length of 2. Dropping the carriage return lets files with CRLF line ends parse like
    // others.
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

}  // namespace

bool ParseHostScript(const std::string& text, const std::string& name, HostScript* script,
                     std::string* error) {
    *script = HostScript{name, {}};
    std::istringstream in(text);
    std::string raw;
    int lineNumber = 0;
    while (std::getline(in, raw)) {
        // Counted before blank and comment lines are skipped, so that messages give the line's
        // true place in the file.
        ++lineNumber;
        // Left in place, the mark would become part of the first word and make it an unknown
        // action.
        if (lineNumber == 1 && raw.rfind("\xEF\xBB\xBF", 0) == 0) raw.erase(0, 3);  // BOM
        const std::string line = Trim(raw);
        if (line.empty() || line[0] == '#') continue;
        HostScriptStep step;
        step.line = lineNumber;
        step.source = line;
        std::vector<std::string> words;
        std::string why;
        if (!SplitWords(line, &words, &why) || !ParseStep(words, &step, &why)) {
            *error = name + ":" + std::to_string(lineNumber) + ": " +
                     interchange::PrintableLine(why, std::string::npos);
            return false;
        }
        // On a later error the steps parsed so far remain in *script, so callers must go by the
        // return value.
        script->steps.push_back(std::move(step));
    }
    return true;
}

bool ReadHostScript(const std::string& path, HostScript* script, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        *error =
            path + ": " + (errno == ENOENT ? std::string("no such file") : std::strerror(errno));
        return false;
    }
    std::ostringstream content;
    content << in.rdbuf();
    return ParseHostScript(content.str(), path, script, error);
}
