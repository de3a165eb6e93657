/*
 * Compares one script step with what the user faces and words the difference as a sentence. An
 * empty string means there is nothing to report, so callers test the result for emptiness. The
 * caller gathers the message and dialog pointers beforehand, and ScriptPlace supplies the prefix
 * that places a failure in its script.
 */
#include "tarvo3/script/expectation.h"

#include "framework/dialog.h"
#include "framework/scripted/scripted_user.h"

namespace {

std::string Quoted(const CString& text) {
    return "\"" + text.ToUtf8() + "\"";
}

}  // namespace

std::string UnmetExpectation(const HostScriptStep& step, const ShownToUser& shown) {
    switch (step.expect) {
        case HostScriptStep::Expect::Message:
            // Presence is tested before content, since the pointer is null without a box. The open
            // dialog is named, if there is one, to show where the session stands instead.
            if (!shown.message)
                return "no message box is shown" +
                       (shown.dialog ? " (" + AfxDescribeDialog(*shown.dialog) + " is open)"
                                     : std::string());
            if (*shown.message != step.expectText)
                return "the message box says " + Quoted(*shown.message) + ", not " +
                       Quoted(step.expectText);
            return {};
        case HostScriptStep::Expect::Dialog:
            if (!shown.dialog)
                return "no dialog is open, not dialog " + std::to_string(step.expectId);
            if (static_cast<int>(shown.dialog->GetTemplateId()) != step.expectId)
                return "the active dialog is " + AfxDescribeDialog(*shown.dialog) +
                       ", not dialog " + std::to_string(step.expectId);
            return {};
        case HostScriptStep::Expect::Text: {
            if (!shown.dialog) return "no dialog is open";
            const std::string control = "control " + std::to_string(step.expectId);
            // Checked apart from the text, so that a missing control is not reported as one
            // showing the wrong text.
            if (!shown.dialog->GetDlgItem(step.expectId))
                return AfxDescribeDialog(*shown.dialog) + " has no " + control;
            const CString text = shown.dialog->GetDlgItemTextW(step.expectId);
            if (text != step.expectText)
                return control + " of " + AfxDescribeDialog(*shown.dialog) + " shows " +
                       Quoted(text) + ", not " + Quoted(step.expectText);
            return {};
        }
        case HostScriptStep::Expect::Nothing:
            break;
    }
    return {};
}

std::string ScriptPlace(const HostScript& script, const HostScriptStep& step) {
    return script.name + ":" + std::to_string(step.line) + ": " + step.source + ": ";
}
