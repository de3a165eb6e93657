#pragma once
// CNewZsf: the font-properties dialog (template IDD_FONT_PROPERTIES). It asks for the
// properties of a new font file, and shows and edits those of an existing
// font's header. It reads and writes no file itself.
#include "framework/afxmsg.h"
#include "framework/cstring.h"
#include "framework/dialog.h"

class CNewZsf : public CDialog {
  public:
    explicit CNewZsf(CWnd* parent = nullptr);
    ~CNewZsf() override;

    // The fields into the members, then the framework's OK, which exchanges
    // again and ends the dialog with IDOK when that succeeds. A bad number
    // keeps the dialog open with one report.
    void OnOK() override;

    // Members, in the order of the dialog's data.
    float m_fSingleHeight = 20.0f;
    float m_fSingleWidth = 10.0f;
    float m_fDoubleHeight = 20.0f;
    CString m_strFontName = CString(u"User Defined");
    float m_fDoubleWidth = 20.0f;
    float m_fAscentRatio = 70.0f;   // no field: 100 - descent when written
    float m_fDescentRatio = 30.0f;  // percent
    float m_fDefLeftSide = 2.0f;    // no field
    float m_fDefRightSide = 2.0f;   // no field
    int m_bCanHatch = 0;

  protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    // Leaving Font Height makes the single-byte height the same; leaving Font
    // Width makes the single-byte width half of it.
    afx_msg void OnKillFocusDoubleHeight();
    afx_msg void OnKillFocusDoubleWidth();

    DECLARE_MESSAGE_MAP()
};

namespace zsf {
struct FontHead;
}
using FontHead = zsf::FontHead;
struct FontProperties;

// The dialog's members as the properties of a header: the name converted to
// ANSI (gf_StrToCharDelBuf), "Can Hatch", the four sizes, the descent and the
// proposed bearings.
FontProperties FontPropertiesOf(const CNewZsf& dialog);

// Fills the dialog's members from a header: the name (ANSI to wide text), bit
// 2 of nFlags, the four sizes and both ratios. The proposed bearings keep
// their initial values.
void FillFromFontHead(CNewZsf& dialog, const FontHead& head);
