/*
 * Passes message boxes to the user backend and knows which answers each button set allows.
 * AfxMessageBoxAnswers turns the button bits of a type into a list, and AfxMessageBoxAccepts
 * searches that list for a given answer.
 */
#include "framework/msgbox.h"

#include <algorithm>

#include "framework/backend.h"
#include "framework/winapp.h"

int AfxMessageBoxAnswers(UINT type, int* answers, int capacity) {
    static constexpr int kOk[] = {IDOK};
    static constexpr int kOkCancel[] = {IDOK, IDCANCEL};
    static constexpr int kAbortRetryIgnore[] = {IDABORT, IDRETRY, IDIGNORE};
    static constexpr int kYesNoCancel[] = {IDYES, IDNO, IDCANCEL};
    static constexpr int kYesNo[] = {IDYES, IDNO};
    static constexpr int kRetryCancel[] = {IDRETRY, IDCANCEL};
    const int* first = kOk;
    int count = 1;
    // The mask drops icon and default-button bits: MB_YESNO | MB_ICONQUESTION is 0x24 and leaves
    // 0x4, Yes and No. An unlisted value falls back to OK alone.
    switch (type & MB_TYPEMASK) {
        case MB_OKCANCEL:
            first = kOkCancel, count = 2;
            break;
        case MB_ABORTRETRYIGNORE:
            first = kAbortRetryIgnore, count = 3;
            break;
        case MB_YESNOCANCEL:
            first = kYesNoCancel, count = 3;
            break;
        case MB_YESNO:
            first = kYesNo, count = 2;
            break;
        case MB_RETRYCANCEL:
            first = kRetryCancel, count = 2;
            break;
        default:
            break;
    }
    // Writes no more than the caller's array holds and returns the number written.
    const int n = std::min(count, capacity);
    std::copy(first, first + n, answers);
    return n;
}

bool AfxMessageBoxAccepts(UINT type, int answer) {
    // Three is the size of the largest set above; a longer set needs a larger array here.
    int answers[3];
    const int n = AfxMessageBoxAnswers(type, answers, 3);
    return std::find(answers, answers + n, answer) != answers + n;
}

int AfxMessageBox(const CString& text, UINT type, UINT) {
    CUserBackend* backend = AfxGetUserBackend();
    if (!backend) return 0;  // nobody to ask: like a box that could not be shown
    return backend->ShowMessageBox(text, CString(AfxGetAppName()), type);
}

int AfxMessageBox(const char16_t* text, UINT type, UINT helpId) {
    return AfxMessageBox(CString(text), type, helpId);
}
