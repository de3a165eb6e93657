/*
 * Runs a dialog for the kerning between two characters, with a preview window. DoDataExchange ties
 * the kerning value, the two characters and the preview to their controls, and the message map
 * sends edits, spin steps and the save button to their handlers. OnInitDialog reads the cell size
 * from the font file named by m_strFileName, so that name must be set before the dialog is shown.
 */
#include "kerning/dlg_kern.h"

#include "fontfile/cell_metrics.h"
#include "fontfile/font_file_open.h"
#include "framework/cfile.h"
#include "framework/dataexchange.h"
#include "host/qglobal.h"
#include "resources/kerning_ids.h"
#include "resources/resource.h"

BEGIN_MESSAGE_MAP(CDlgKern, CDialog)
ON_BN_CLICKED(KerningIds::kSaveKerning, OnSaveKerning)
ON_EN_CHANGE(KerningIds::kKerning, OnChangeKerning)
ON_EN_CHANGE(KerningIds::kTwoChars, OnChangeTwoChars)
ON_NOTIFY(UDN_DELTAPOS, KerningIds::kKerningSpin, OnDeltaposKerning)
END_MESSAGE_MAP()

CDlgKern::CDlgKern(CWnd* parent) : CDialog(IDD_KERNING, parent) {}

CDlgKern::~CDlgKern() {
    FreeGlyphs();
}

void CDlgKern::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, KerningIds::kKerning, m_fKerning);
    DDX_Text(pDX, KerningIds::kTwoChars, m_strTwoChars);
    DDX_Control(pDX, KerningIds::kPreview, m_wndShowFont);
}

BOOL CDlgKern::OnInitDialog() {
    // Runs first because it calls DoDataExchange, which attaches m_wndShowFont to its control.
    CDialog::OnInitDialog();

    SetDlgItemText(KerningIds::kTwoCharsLabel,
                   QGlobal::gf_Str("INPUT2CHAR", u"Input two Character:"));
    SetDlgItemText(IDOK, QGlobal::gf_Str("IDOK", u"&OK"));
    SetDlgItemText(IDCANCEL, QGlobal::gf_Str("IDCANCEL", u"Cancel"));
    SetWindowText(QGlobal::gf_Str("CHARKERNING", u"Char kerning"));
    SetDlgItemText(KerningIds::kKerningLabel, QGlobal::gf_Str("CHARKERNING", u"Char kerning"));
    SetDlgItemText(KerningIds::kSaveKerning,
                   QGlobal::gf_Str("SAVEKERNING", u"Save Kerning to file"));

    // The double-byte cell, whatever the characters: its height sets the
    // ascent and descent of every pair. The file stays open (and denied to
    // other readers) until the dialog has fitted its preview.
    CFile file;
    // If the file cannot be opened or its header is incomplete, the preview keeps the metrics it
    // already had.
    if (file.Open(m_strFileName, CFile::modeRead | CFile::shareDenyRead | CFile::typeBinary)) {
        file.Seek(0, CFile::begin);
        if (const FontHeadRead read = ReadFontHeadFrom(file); read.complete) {
            const CellMetrics cell = CellMetricsFor(read.head, 256);
            m_wndShowFont.m_fCharWidth = cell.fCharWidth;
            m_wndShowFont.m_fAscent = cell.fAscent;
            m_wndShowFont.m_fDescent = cell.fDescent;
        }
    }

    m_wndShowFont.CEntShowWnd::OnCreateWnd(&m_wndShowFont, 1);
    m_wndShowFont.SetOwner(this);
    m_wndShowFont.SetEntMgr(nullptr);
    m_wndShowFont.ShowRuler(0);
    // Centred on x = 0, the joint of the two characters; never fitted again.
    m_wndShowFont.FitView();
    return TRUE;
}

// Writes nothing to the font itself; the save button has its own handler.
void CDlgKern::OnOK() {
    CDialog::OnOK();
}

// Only marks the preview as needing a repaint; the drawing follows with its next paint message.
void CDlgKern::RepaintPreview() {
    ::InvalidateRect(m_wndShowFont.GetSafeHwnd(), nullptr, TRUE);
}
