/*
 * Moves values between a dialog's controls and its members, in the direction m_bSaveAndValidate
 * gives. Each DDX_ function checks HasFailed, then looks its control up through PrepareCtrl, which
 * also records it so that Fail knows where to put the focus. A control that is not found is
 * skipped without failing the exchange. Of the DDX_ functions here only the float overload calls
 * Fail: its text must pass trimming, a syntax check and a range check before the member is
 * written.
 */
#include "framework/dataexchange.h"

#include <locale.h>

#include <cfloat>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <string>

#include "framework/msgbox.h"

namespace {

// Only the decimal form: optional sign, digits with an optional point, optional
// exponent. Hexadecimal, "inf" and "nan" are not numbers a user types.
bool IsDecimalNumber(const std::string& s) {
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    size_t digits = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++digits;
    }
    // One digit on either side of the point is enough: "5." and ".5" pass, "." and "+" do not.
    if (digits == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        size_t expDigits = 0;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++expDigits;
        if (expDigits == 0) return false;
    }
    // Leftover characters, such as the second point in "1.2.3", reject the whole text.
    return i == s.size();
}

std::string TrimBlanks(const std::string& s) {
    const size_t first = s.find_first_not_of(" \t");
    // Blank text becomes empty; it has no digits, so an empty field counts as an invalid number.
    if (first == std::string::npos) return {};
    const size_t last = s.find_last_not_of(" \t");
    return s.substr(first, last - first + 1);
}

constexpr char16_t kNotANumber[] = u"Please enter a number.";

}  // namespace

CDataExchange::CDataExchange(CWnd* dialog, BOOL saveAndValidate)
    : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}

HWND CDataExchange::PrepareCtrl(int id) {
    m_lastControl = ::GetDlgItem(m_pDlgWnd->m_hWnd, id);
    return m_lastControl;
}

void CDataExchange::Fail() {
    m_bFailed = true;
    if (::IsWindow(m_lastControl)) ::SetFocus(m_lastControl);
}

CString AfxFormatFloat(float value) {
    char buffer[32];
    // Six digits hide the noise of widening: 0.1f shows as "0.1", while 1234567 becomes
    // "1.23457e+06".
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value),
                                 std::chars_format::general, 6);
    return CString::FromUtf8(std::string_view(buffer, static_cast<size_t>(r.ptr - buffer)));
}

bool AfxParseFloat(const CString& text, float& value) {
    const std::string s = TrimBlanks(text.ToUtf8());
    if (!IsDecimalNumber(s)) return false;
    // The C locale's decimal point, whatever locale the process runs in.
    static const locale_t cLocale = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
    // Overflow gives infinity; underflow a tiny number or zero, which is kept.
    const double d = strtod_l(s.c_str(), nullptr, cLocale);
    // 1e400 arrives as infinity, and 3.5e38 is finite but above FLT_MAX (about 3.4e38); both are
    // refused and value stays as it was.
    if (!std::isfinite(d) || std::fabs(d) > FLT_MAX) return false;
    value = static_cast<float>(d);
    return true;
}

void DDX_Text(CDataExchange* pDX, int id, CString& value) {
    if (pDX->HasFailed()) return;
    HWND control = pDX->PrepareEditCtrl(id);
    if (!control) return;
    if (pDX->m_bSaveAndValidate) {
        value = control->text;
    } else {
        ::SetWindowTextW(control, value);
    }
}

void DDX_Text(CDataExchange* pDX, int id, float& value) {
    if (pDX->HasFailed()) return;
    HWND control = pDX->PrepareEditCtrl(id);
    if (!control) return;
    if (!pDX->m_bSaveAndValidate) {
        ::SetWindowTextW(control, AfxFormatFloat(value));
        return;
    }
    float parsed = 0.0f;
    if (!AfxParseFloat(control->text, parsed)) {
        AfxMessageBox(kNotANumber, MB_OK | MB_ICONEXCLAMATION);
        // Called after the message box returns, so that the focus ends on the field.
        pDX->Fail();
        return;
    }
    value = parsed;
}

void DDX_Check(CDataExchange* pDX, int id, int& value) {
    if (pDX->HasFailed()) return;
    HWND control = pDX->PrepareCtrl(id);
    if (!control) return;
    if (pDX->m_bSaveAndValidate) {
        value = static_cast<int>(control->checkState);
    } else {
        // A value other than 0 or 1, say 5, shows as indeterminate.
        control->checkState =
            value == 0 ? BST_UNCHECKED : (value == 1 ? BST_CHECKED : BST_INDETERMINATE);
        ::InvalidateRect(control, nullptr, TRUE);
    }
}

void DDX_Control(CDataExchange* pDX, int id, CWnd& control) {
    // An object that already has a window is skipped, so repeated exchanges in either direction
    // attach it once.
    if (pDX->HasFailed() || control.m_hWnd) return;
    HWND window = pDX->PrepareCtrl(id);
    if (window) control.SubclassWindow(window);
}
