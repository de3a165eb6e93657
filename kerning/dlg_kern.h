#pragma once
// CDlgKern: the kerning dialog (template IDD_KERNING). The user types two characters;
// the preview shows the left-hand glyph in its advance cell, which ends at
// x = 0, and the right-hand glyph after it, placed by its left side bearing
// plus the pair's kerning. The kerning field and its spin move the right-hand
// glyph; "Save Kerning to file" stores the value in the font file. The dialog
// reads the font file anew on every change of the characters and changes
// nothing in the glyph editor that opened it.
//
// The characters are keyed by the code under which the glyph editor stores
// them (kerning_codes.h), so a pair of CJK characters finds the glyphs, size
// records and pairs the editor stored.
#include "framework/afxmsg.h"
#include "framework/cstring.h"
#include "framework/dialog.h"
#include "preview/show_font_wnd.h"

class CDlgKern : public CDialog {
  public:
    explicit CDlgKern(CWnd* parent);
    ~CDlgKern() override;

    // Members, in the order of the dialog's data.
    CString m_strTwoChars;           // left-hand, then right-hand character
    float m_fKerning = 0.0f;         // kerning of the pair, drawing units
    float m_fSecondLeftSide = 0.0f;  // left side bearing of the right-hand character
    CString m_strFileName;           // the font file; set before the dialog runs
    void* m_pEntFirst = nullptr;     // left-hand glyph, moved into place; owned
    void* m_pEntSecond = nullptr;    // right-hand glyph, as stored; owned
    CShowFontWnd m_wndShowFont;      // the preview

  protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // The framework's OK: the fields into the members, then the end. Writes nothing.
    void OnOK() override;

    afx_msg void OnSaveKerning();
    afx_msg void OnChangeKerning();
    afx_msg void OnChangeTwoChars();
    afx_msg void OnDeltaposKerning(NMHDR* header, LRESULT* result);

    DECLARE_MESSAGE_MAP()

  private:
    // Frees both glyphs, after taking them from the preview.
    void FreeGlyphs();
    void RepaintPreview();
    // The preview's right-hand glyph follows the bearing and the kerning.
    void PlaceSecondGlyph();
};
