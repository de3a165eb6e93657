#include "editor/add_zs_font.h"

#include "fontfile/cell_metrics.h"
#include "fontfile/char_code.h"
#include "framework/dataexchange.h"
#include "host/qglobal.h"
#include "host/t3_entity.h"
#include "resources/resource.h"

BEGIN_MESSAGE_MAP(CAddZSFont, CDialog)
ON_BN_CLICKED(7001, OnBrowseFontFile)
ON_NOTIFY(UDN_DELTAPOS, 7018, OnDeltaPosOffsetY)
ON_NOTIFY(UDN_DELTAPOS, 7019, OnDeltaPosScaleX)
ON_NOTIFY(UDN_DELTAPOS, 7020, OnDeltaPosScaleY)
ON_NOTIFY(UDN_DELTAPOS, 7035, OnDeltaPosLeftSide)
ON_NOTIFY(UDN_DELTAPOS, 7034, OnDeltaPosRightSide)
ON_BN_CLICKED(7021, OnUpdateFont)
ON_EN_CHANGE(7002, OnChangeChar)
ON_BN_CLICKED(7030, OnLoadChar)
ON_BN_CLICKED(7031, OnSaveChar)
ON_EN_CHANGE(7015, OnChangeScaleX)
ON_EN_CHANGE(7016, OnChangeScaleY)
ON_EN_CHANGE(7014, OnChangeOffsetY)
ON_EN_CHANGE(7032, OnChangeLeftSide)
ON_EN_CHANGE(7033, OnChangeRightSide)
ON_BN_CLICKED(7045, OnShowHelp)
ON_BN_CLICKED(7048, OnAdjustKerning)
END_MESSAGE_MAP()

// Until a font file is chosen the header copy holds what a new font file gets,
// so that every use of its cell sizes sees sound values.
CAddZSFont::CAddZSFont(CWnd* parent)
    : CDialog(IDD_GLYPH_EDITOR, parent), m_FontHead(MakeNewFontHead(FontProperties{})) {}

CAddZSFont::~CAddZSFont() {
    FreeGlyph();
}

void CAddZSFont::FreeGlyph() {
    if (!m_pEntChar) return;
    T3_SafeDestroyEnt(m_pEntChar);
    m_pEntChar = nullptr;
    m_wndShowFont.m_pEntChar = nullptr;  // never left pointing at a freed glyph
}

void CAddZSFont::EnableFontFileButtons(BOOL enable) {
    if (CWnd* update = GetDlgItem(7021)) update->EnableWindow(enable);
    if (CWnd* kerning = GetDlgItem(7048)) kerning->EnableWindow(enable);
}

void CAddZSFont::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, 7000, m_strFileName);
    DDX_Text(pDX, 7002, m_strChar);
    DDX_Text(pDX, 7014, m_fOffsetY);
    DDX_Text(pDX, 7015, m_fScaleX);
    DDX_Text(pDX, 7016, m_fScaleY);
    DDX_Text(pDX, 7032, m_fLeftSide);
    DDX_Text(pDX, 7033, m_fRightSide);
    DDX_Control(pDX, 7012, m_wndShowFont);
}

BOOL CAddZSFont::OnInitDialog() {
    CDialog::OnInitDialog();

    SetDlgItemText(7003, QGlobal::gf_Str("ZSFFONT_FILENAME", u"Zsf font name"));
    SetDlgItemText(7004, QGlobal::gf_Str("GRAPHCHAR", u"Char of graph"));
    SetDlgItemText(IDOK, QGlobal::gf_Str("IDOK", u"&OK"));
    SetDlgItemText(IDCANCEL, QGlobal::gf_Str("IDCANCEL", u"Cancel"));
    SetDlgItemText(7021, QGlobal::gf_Str("UPDATEFONTFILE", u"Update font file"));
    SetDlgItemText(7023, QGlobal::gf_Str("OFFSET_DIST", u"Offset dist") + u" Y");
    SetDlgItemText(7024, QGlobal::gf_Str("SCALE", u"Scale") + u" X");
    SetDlgItemText(7025, QGlobal::gf_Str("SCALE", u"Scale") + u" Y");
    SetDlgItemText(7030, QGlobal::gf_Str("LOADCHAR", u"Load char data"));
    SetDlgItemText(7031, QGlobal::gf_Str("SAVECHAR", u"Save char data"));
    SetDlgItemText(7038, QGlobal::gf_Str("LEFTSIDE", u"Left side bearing"));
    SetDlgItemText(7039, QGlobal::gf_Str("RIGHTSIDE", u"Right side bearing"));
    SetDlgItemText(7045, QGlobal::gf_Str("HELP", u"Help"));
    SetWindowText(QGlobal::gf_Str("ZSFFONT", u"Zsf font"));
    SetDlgItemText(7048, QGlobal::gf_Str("CHARKERNING", u"Char kerning"));

    m_wndShowFont.CEntShowWnd::OnCreateWnd(&m_wndShowFont, 1);
    m_wndShowFont.SetOwner(this);
    m_wndShowFont.SetEntMgr(nullptr);
    m_wndShowFont.ShowRuler(0);

    CaptureSelection();
    m_wndShowFont.FitView();

    // A current font file is chosen only by "...".
    EnableFontFileButtons(FALSE);
    return TRUE;
}

void CAddZSFont::OnOK() {
    CDialog::OnOK();
}

std::uint16_t CAddZSFont::GetCharCode() const {
    return CharCodeOfText(m_strChar, HostCharCodeConversion());
}

void CAddZSFont::SetPreviewCellFromHead() {
    const CellMetrics cell = CellMetricsFor(m_FontHead, GetCharCode());
    m_wndShowFont.m_fCharWidth = cell.fCharWidth;
    m_wndShowFont.m_fAscent = cell.fAscent;
    m_wndShowFont.m_fDescent = cell.fDescent;
}

void CAddZSFont::OnChangeChar() {}
