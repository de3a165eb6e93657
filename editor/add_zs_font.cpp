/*
 * Sets up the glyph editor dialog and keeps the state that its button handlers share. OnInitDialog
 * labels the controls, prepares the preview, captures the selection and leaves the font file
 * buttons disabled until a file has been chosen. DoDataExchange carries values between fields and
 * members; GetCharCode and SetPreviewCellFromHead work from the members, so they see a typed
 * change after an exchange. The glyph entity is owned here while the preview holds a plain pointer
 * to it, which is why FreeGlyph clears both.
 */
#include "editor/add_zs_font.h"

#include "fontfile/cell_metrics.h"
#include "fontfile/char_code.h"
#include "framework/dataexchange.h"
#include "host/qglobal.h"
#include "host/t3_entity.h"
#include "resources/glyph_editor_ids.h"
#include "resources/resource.h"

BEGIN_MESSAGE_MAP(CAddZSFont, CDialog)
ON_BN_CLICKED(GlyphEditorIds::kBrowseFontFile, OnBrowseFontFile)
ON_NOTIFY(UDN_DELTAPOS, GlyphEditorIds::kOffsetYSpin, OnDeltaPosOffsetY)
ON_NOTIFY(UDN_DELTAPOS, GlyphEditorIds::kScaleXSpin, OnDeltaPosScaleX)
ON_NOTIFY(UDN_DELTAPOS, GlyphEditorIds::kScaleYSpin, OnDeltaPosScaleY)
ON_NOTIFY(UDN_DELTAPOS, GlyphEditorIds::kLeftSideSpin, OnDeltaPosLeftSide)
ON_NOTIFY(UDN_DELTAPOS, GlyphEditorIds::kRightSideSpin, OnDeltaPosRightSide)
ON_BN_CLICKED(GlyphEditorIds::kUpdateFont, OnUpdateFont)
ON_EN_CHANGE(GlyphEditorIds::kChar, OnChangeChar)
ON_BN_CLICKED(GlyphEditorIds::kLoadChar, OnLoadChar)
ON_BN_CLICKED(GlyphEditorIds::kSaveChar, OnSaveChar)
ON_EN_CHANGE(GlyphEditorIds::kScaleX, OnChangeScaleX)
ON_EN_CHANGE(GlyphEditorIds::kScaleY, OnChangeScaleY)
ON_EN_CHANGE(GlyphEditorIds::kOffsetY, OnChangeOffsetY)
ON_EN_CHANGE(GlyphEditorIds::kLeftSide, OnChangeLeftSide)
ON_EN_CHANGE(GlyphEditorIds::kRightSide, OnChangeRightSide)
ON_BN_CLICKED(GlyphEditorIds::kHelp, OnShowHelp)
ON_BN_CLICKED(GlyphEditorIds::kAdjustKerning, OnAdjustKerning)
END_MESSAGE_MAP()

// Until a font file is chosen the header copy holds what a new font file gets,
// so that every use of its cell sizes sees sound values.
CAddZSFont::CAddZSFont(CWnd* parent)
    : CDialog(IDD_GLYPH_EDITOR, parent), m_FontHead(MakeNewFontHead(FontProperties{})) {}

// The members are destroyed after this body, so m_wndShowFont still exists when FreeGlyph clears
// its pointer.
CAddZSFont::~CAddZSFont() {
    FreeGlyph();
}

void CAddZSFont::FreeGlyph() {
    // Makes a repeated call harmless: the first one leaves m_pEntChar null.
    if (!m_pEntChar) return;
    T3_SafeDestroyEnt(m_pEntChar);
    m_pEntChar = nullptr;
    m_wndShowFont.m_pEntChar = nullptr;  // never left pointing at a freed glyph
}

// A button that GetDlgItem does not find is skipped.
void CAddZSFont::EnableFontFileButtons(BOOL enable) {
    if (CWnd* update = GetDlgItem(GlyphEditorIds::kUpdateFont)) update->EnableWindow(enable);
    if (CWnd* kerning = GetDlgItem(GlyphEditorIds::kAdjustKerning)) kerning->EnableWindow(enable);
}

// One list serves both directions: UpdateData(FALSE) writes the members to the fields,
// UpdateData(TRUE) reads the fields back. A new field therefore needs a single line here. Reading
// back overwrites members set in code since the last write, such as the side bearings taken from a
// chosen file's header.
void CAddZSFont::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, GlyphEditorIds::kFileName, m_strFileName);
    DDX_Text(pDX, GlyphEditorIds::kChar, m_strChar);
    DDX_Text(pDX, GlyphEditorIds::kOffsetY, m_fOffsetY);
    DDX_Text(pDX, GlyphEditorIds::kScaleX, m_fScaleX);
    DDX_Text(pDX, GlyphEditorIds::kScaleY, m_fScaleY);
    DDX_Text(pDX, GlyphEditorIds::kLeftSide, m_fLeftSide);
    DDX_Text(pDX, GlyphEditorIds::kRightSide, m_fRightSide);
    // Binds the preview member to its control in the dialog, so that calls on m_wndShowFont reach
    // a real window.
    DDX_Control(pDX, GlyphEditorIds::kPreview, m_wndShowFont);
}

BOOL CAddZSFont::OnInitDialog() {
    // Has to come first: the base class runs the initial data exchange, which binds the preview,
    // and the m_wndShowFont calls below depend on that.
    CDialog::OnInitDialog();

    SetDlgItemText(GlyphEditorIds::kFileNameLabel,
                   QGlobal::gf_Str("ZSFFONT_FILENAME", u"Zsf font name"));
    SetDlgItemText(GlyphEditorIds::kCharLabel, QGlobal::gf_Str("GRAPHCHAR", u"Char of graph"));
    SetDlgItemText(IDOK, QGlobal::gf_Str("IDOK", u"&OK"));
    SetDlgItemText(IDCANCEL, QGlobal::gf_Str("IDCANCEL", u"Cancel"));
    SetDlgItemText(GlyphEditorIds::kUpdateFont,
                   QGlobal::gf_Str("UPDATEFONTFILE", u"Update font file"));
    SetDlgItemText(GlyphEditorIds::kOffsetYLabel,
                   QGlobal::gf_Str("OFFSET_DIST", u"Offset dist") + u" Y");
    SetDlgItemText(GlyphEditorIds::kScaleXLabel, QGlobal::gf_Str("SCALE", u"Scale") + u" X");
    SetDlgItemText(GlyphEditorIds::kScaleYLabel, QGlobal::gf_Str("SCALE", u"Scale") + u" Y");
    SetDlgItemText(GlyphEditorIds::kLoadChar, QGlobal::gf_Str("LOADCHAR", u"Load char data"));
    SetDlgItemText(GlyphEditorIds::kSaveChar, QGlobal::gf_Str("SAVECHAR", u"Save char data"));
    SetDlgItemText(GlyphEditorIds::kLeftSideLabel,
                   QGlobal::gf_Str("LEFTSIDE", u"Left side bearing"));
    SetDlgItemText(GlyphEditorIds::kRightSideLabel,
                   QGlobal::gf_Str("RIGHTSIDE", u"Right side bearing"));
    SetDlgItemText(GlyphEditorIds::kHelp, QGlobal::gf_Str("HELP", u"Help"));
    SetWindowText(QGlobal::gf_Str("ZSFFONT", u"Zsf font"));
    SetDlgItemText(GlyphEditorIds::kAdjustKerning, QGlobal::gf_Str("CHARKERNING", u"Char kerning"));

    // The qualified name calls the CEntShowWnd version directly, whatever CShowFontWnd may
    // override.
    m_wndShowFont.CEntShowWnd::OnCreateWnd(&m_wndShowFont, 1);
    m_wndShowFont.SetOwner(this);
    m_wndShowFont.SetEntMgr(nullptr);
    m_wndShowFont.ShowRuler(0);

    // The glyph is captured before FitView, so that the view is fitted with it in place.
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
    // Without a character the code is 0, which is below 256, so the single-byte sizes apply.
    // Before a file is chosen the sizes come from the default header made in the constructor.
    // Callers fit the view afterwards, as OnBrowseFontFile does.
    const CellMetrics cell = CellMetricsFor(m_FontHead, GetCharCode());
    m_wndShowFont.m_fCharWidth = cell.fCharWidth;
    m_wndShowFont.m_fAscent = cell.fAscent;
    m_wndShowFont.m_fDescent = cell.fDescent;
}

// Typing a character changes neither the glyph nor the preview's cell; the message map entry still
// needs this body.
void CAddZSFont::OnChangeChar() {}
