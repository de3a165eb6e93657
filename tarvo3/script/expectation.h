#pragma once
// The expectations of a host script (expect-message, expect-dialog,
// expect-text), checked the same way whether the session runs headless or at
// the real windows, so that a wrong one fails both alike.
#include <string>

#include "framework/cstring.h"
#include "tarvo3/script/host_script.h"

class CDialog;

// What the user faces when an expectation is checked: the text of the message
// box waiting for an answer (null when none is shown) and the innermost open
// dialog (null when none is open).
struct ShownToUser {
    const CString* message = nullptr;
    CDialog* dialog = nullptr;
};

// Why step's expectation does not hold; empty when it holds (or the step is no
// expectation).
std::string UnmetExpectation(const HostScriptStep& step, const ShownToUser& shown);

// "session.txt:6: expect-dialog 7001: ", the start of a failure message.
std::string ScriptPlace(const HostScript& script, const HostScriptStep& step);
