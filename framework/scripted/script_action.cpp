/*
 * Builds script steps as plain values and turns them into text for reports. The functions in
 * namespace script go through Make, which fills the fields most kinds share; Answer and Checkpoint
 * then set the fields only they use. Nothing is run here: a step just carries its data until a
 * backend applies it, and Describe reads back the fields that matter for its kind.
 */
#include "framework/scripted/script_action.h"

#include <string>

const char* ScriptActionKindName(ScriptActionKind kind) {
    switch (kind) {
        case ScriptActionKind::Type:
            return "Type";
        case ScriptActionKind::TypeChars:
            return "TypeChars";
        case ScriptActionKind::Click:
            return "Click";
        case ScriptActionKind::SpinUp:
            return "SpinUp";
        case ScriptActionKind::SpinDown:
            return "SpinDown";
        case ScriptActionKind::Leave:
            return "Leave";
        case ScriptActionKind::CloseBox:
            return "CloseBox";
        case ScriptActionKind::Enter:
            return "Enter";
        case ScriptActionKind::Escape:
            return "Escape";
        case ScriptActionKind::AnswerMessageBox:
            return "Answer";
        case ScriptActionKind::ChooseFile:
            return "ChooseFile";
        case ScriptActionKind::CancelFileDialog:
            return "CancelFileDialog";
        case ScriptActionKind::Checkpoint:
            return "Checkpoint";
    }
    // Reached only by a value outside the enumerators, such as a bad cast; the switch has no
    // default, so compilers can warn when a new kind is not named.
    return "?";
}

// Starts with the kind's name and adds only the fields that kind uses, so Type on control 7001
// with the text 12 gives `Type 7001 "12"`. Quotes inside the text are not escaped, so the result
// is for reading, not for parsing back.
std::string ScriptAction::Describe() const {
    std::string s = ScriptActionKindName(kind);
    switch (kind) {
        case ScriptActionKind::Type:
        case ScriptActionKind::TypeChars:
            s += " " + std::to_string(controlId) + " \"" + text.ToUtf8() + "\"";
            break;
        case ScriptActionKind::Click:
        case ScriptActionKind::SpinUp:
        case ScriptActionKind::SpinDown:
        case ScriptActionKind::Leave:
            s += " " + std::to_string(controlId);
            break;
        case ScriptActionKind::AnswerMessageBox:
            // The answer appears as its number, so IDCANCEL reads `Answer 2`.
            s += " " + std::to_string(answer);
            break;
        case ScriptActionKind::ChooseFile:
            s += " \"" + text.ToUtf8() + "\"";
            break;
        case ScriptActionKind::Checkpoint:
            if (!label.empty()) s += " \"" + label + "\"";
            break;
        // The remaining kinds carry no data, so their name is the whole description.
        default:
            break;
    }
    return s;
}

namespace script {

namespace {
// Fields not passed keep the defaults of ScriptAction: answer 0, no check and an empty label. The
// text is taken by value so that it can be moved into the action.
ScriptAction Make(ScriptActionKind kind, int id = 0, CString text = {}) {
    ScriptAction a;
    a.kind = kind;
    a.controlId = id;
    a.text = std::move(text);
    return a;
}
}  // namespace

ScriptAction Type(int id, const CString& text) {
    return Make(ScriptActionKind::Type, id, text);
}
ScriptAction TypeChars(int id, const CString& text) {
    return Make(ScriptActionKind::TypeChars, id, text);
}
ScriptAction Click(int id) {
    return Make(ScriptActionKind::Click, id);
}
ScriptAction SpinUp(int id) {
    return Make(ScriptActionKind::SpinUp, id);
}
ScriptAction SpinDown(int id) {
    return Make(ScriptActionKind::SpinDown, id);
}
ScriptAction Leave(int id) {
    return Make(ScriptActionKind::Leave, id);
}
ScriptAction CloseBox() {
    return Make(ScriptActionKind::CloseBox);
}
ScriptAction Enter() {
    return Make(ScriptActionKind::Enter);
}
ScriptAction Escape() {
    return Make(ScriptActionKind::Escape);
}
ScriptAction Answer(int answer) {
    ScriptAction a = Make(ScriptActionKind::AnswerMessageBox);
    a.answer = answer;
    return a;
}
ScriptAction ChooseFile(const CString& path) {
    // The path travels in the text field; the 0 only fills the unused control id.
    return Make(ScriptActionKind::ChooseFile, 0, path);
}
ScriptAction CancelFileDialog() {
    return Make(ScriptActionKind::CancelFileDialog);
}
ScriptAction Checkpoint(std::function<void(CDialog& active)> check, std::string label) {
    ScriptAction a = Make(ScriptActionKind::Checkpoint);
    // An empty function is allowed here; the scripted user tests check before calling it.
    a.check = std::move(check);
    a.label = std::move(label);
    return a;
}

}  // namespace script
