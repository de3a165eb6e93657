/*
 * Carries a font's header values into the dialog where the user edits them, and back out.
 * FillFromFontHead must run before the dialog opens if an existing font is to be shown; otherwise
 * the members keep their initial values for a new one. DoDataExchange moves the members to the
 * fields and back, and FontPropertiesOf reads the result. The members are the only state these
 * steps share, so the two focus handlers exchange both before and after they change one.
 */
#include "fontfile/new_zsf.h"

#include <string>

#include "fontfile/font_head.h"
#include "framework/dataexchange.h"
#include "host/qglobal.h"
#include "resources/font_properties_ids.h"
#include "resources/resource.h"

BEGIN_MESSAGE_MAP(CNewZsf, CDialog)
ON_EN_KILLFOCUS(FontPropertiesIds::kDoubleHeight, OnKillFocusDoubleHeight)
ON_EN_KILLFOCUS(FontPropertiesIds::kDoubleWidth, OnKillFocusDoubleWidth)
END_MESSAGE_MAP()

CNewZsf::CNewZsf(CWnd* parent) : CDialog(IDD_FONT_PROPERTIES, parent) {}

CNewZsf::~CNewZsf() = default;

// One list serves both directions; pDX tells which. Members without a line here, the ascent ratio
// and the two default bearings, pass through the dialog unchanged.
void CNewZsf::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, FontPropertiesIds::kSingleHeight, m_fSingleHeight);
    DDX_Text(pDX, FontPropertiesIds::kSingleWidth, m_fSingleWidth);
    DDX_Text(pDX, FontPropertiesIds::kDoubleHeight, m_fDoubleHeight);
    DDX_Text(pDX, FontPropertiesIds::kFontName, m_strFontName);
    DDX_Text(pDX, FontPropertiesIds::kDoubleWidth, m_fDoubleWidth);
    DDX_Text(pDX, FontPropertiesIds::kDescentRatio, m_fDescentRatio);
    DDX_Check(pDX, FontPropertiesIds::kCanHatch, m_bCanHatch);
}

BOOL CNewZsf::OnInitDialog() {
    CDialog::OnInitDialog();

    SetWindowText(QGlobal::gf_Str("ZYRFONT_PROPERTY", u"Font Property"));
    SetDlgItemText(FontPropertiesIds::kFontNameLabel,
                   QGlobal::gf_Str("ZSFFONT_NAME", u"Zsf Font Name"));
    SetDlgItemText(FontPropertiesIds::kDoubleWidthLabel,
                   QGlobal::gf_Str("DOUBLEWIDTH", u"Double char Width"));
    SetDlgItemText(FontPropertiesIds::kDoubleHeightLabel,
                   QGlobal::gf_Str("DOUBLEHEIGHT", u"Double char Height"));
    SetDlgItemText(FontPropertiesIds::kSingleWidthLabel,
                   QGlobal::gf_Str("SINGLEWIDTH", u"Single char Width"));
    SetDlgItemText(FontPropertiesIds::kSingleHeightLabel,
                   QGlobal::gf_Str("SINGLEHEIGHT", u"Single char Height"));
    SetDlgItemText(FontPropertiesIds::kCanHatch, QGlobal::gf_Str("CANHATCH", u"Can Hatch"));
    SetDlgItemText(FontPropertiesIds::kDescentRatioLabel,
                   QGlobal::gf_Str("DESCENTRATIO", u"Descent ratio"));
    SetDlgItemText(IDOK, QGlobal::gf_Str("IDOK", u"&OK"));
    SetDlgItemText(IDCANCEL, QGlobal::gf_Str("IDCANCEL", u"Cancel"));
    return TRUE;
}

void CNewZsf::OnOK() {
    // The framework's OK exchanges again: after a bad number, which this
    // exchange has reported already, the user would be told twice.
    if (!UpdateData(TRUE)) return;
    CDialog::OnOK();
}

void CNewZsf::OnKillFocusDoubleHeight() {
    // Takes in the fields first, since the exchange back below rewrites them all and would
    // otherwise undo edits not yet in the members.
    UpdateData(TRUE);
    m_fSingleHeight = m_fDoubleHeight;
    UpdateData(FALSE);
}

void CNewZsf::OnKillFocusDoubleWidth() {
    UpdateData(TRUE);
    // A width of 20 gives 10, as in the initial values. A single width typed earlier is replaced
    // whenever the focus leaves the double width.
    m_fSingleWidth = m_fDoubleWidth * 0.5f;
    UpdateData(FALSE);
}

namespace {

std::string AnsiOf(const CString& text) {
    // The buffer comes from new[] and belongs to the caller, so it is copied and then released
    // here.
    char* bytes = QGlobal::gf_StrToCharDelBuf(text);
    std::string ansi = bytes;
    delete[] bytes;
    return ansi;
}

// The name in the code page, cut after the last whole character that fits the
// header, so that a long double-byte name never ends on half a character.
std::string AnsiNameThatFits(const CString& name) {
    std::string ansi = AnsiOf(name);
    if (ansi.size() <= kFontNameMaxBytes) return ansi;
    const std::u16string& units = name.str();
    std::string fits;
    for (std::size_t end = 0; end < units.size();) {
        // A high surrogate and the unit after it are converted together as one character; one at
        // the very end of the name counts alone.
        const bool pair = end + 1 < units.size() && units[end] >= 0xD800 && units[end] < 0xDC00;
        end += pair ? 2 : 1;
        // The whole prefix is converted anew each time, since a character may take one byte or
        // more. With a limit of 99 bytes, 60 two-byte characters stop at the 50th (100 bytes), and
        // the first 49 (98 bytes) are returned.
        ansi = AnsiOf(CString(std::u16string_view(units).substr(0, end)));
        if (ansi.size() > kFontNameMaxBytes) break;
        fits = std::move(ansi);
    }
    return fits;
}

}  // namespace

FontProperties FontPropertiesOf(const CNewZsf& dialog) {
    FontProperties properties;
    properties.ansiName = AnsiNameThatFits(dialog.m_strFontName);
    properties.canHatch = dialog.m_bCanHatch != 0;
    properties.fDoubleWidth = dialog.m_fDoubleWidth;
    properties.fDoubleHeight = dialog.m_fDoubleHeight;
    properties.fSingleWidth = dialog.m_fSingleWidth;
    properties.fSingleHeight = dialog.m_fSingleHeight;
    properties.fDescentRatio = dialog.m_fDescentRatio;
    properties.fDefLeftSide = dialog.m_fDefLeftSide;
    properties.fDefRightSide = dialog.m_fDefRightSide;
    return properties;
}

void FillFromFontHead(CNewZsf& dialog, const FontHead& head) {
    const std::string name = FontNameOf(head);
    dialog.m_strFontName = QGlobal::gf_AnsiToStr(name.c_str(), static_cast<int>(name.size()));
    // Reduced to 0 or 1 for the check box: bit 2 by itself would give 4.
    dialog.m_bCanHatch = (head.nFlags & kFlagCanHatch) != 0 ? 1 : 0;
    dialog.m_fDoubleWidth = head.fDoubleWidth;
    dialog.m_fDoubleHeight = head.fDoubleHeight;
    dialog.m_fSingleWidth = head.fSingleWidth;
    dialog.m_fSingleHeight = head.fSingleHeight;
    dialog.m_fAscentRatio = head.fAscentRatio;
    dialog.m_fDescentRatio = head.fDescentRatio;
}
