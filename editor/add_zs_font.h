#pragma once
// CAddZSFont: the glyph editor, the plug-in's main dialog (template IDD_GLYPH_EDITOR). It
// holds all the state of one opening: the font file, the character, the five
// values that place the glyph in its cell, a copy of the font header, the glyph
// entity and the preview. The buttons' work lives in files of its own, one per
// button: browse_font_file.cpp, load_char.cpp, save_char.cpp, update_font.cpp,
// adjust_kerning.cpp and show_help.cpp.
#include <cstdint>

#include "fontfile/font_head.h"
#include "framework/afxmsg.h"
#include "framework/cstring.h"
#include "framework/dialog.h"
#include "preview/show_font_wnd.h"

class CAddZSFont : public CDialog {
  public:
    explicit CAddZSFont(CWnd* parent = nullptr);
    ~CAddZSFont() override;

    // The framework's OK: the fields into the members, and the dialog ends when
    // that succeeds. Choosing an old-version font file closes the editor by it.
    void OnOK() override;

    // The host selection becomes the glyph under edit, moved so that the
    // lower-left corner of its extent lies at the origin; runs from OnInitDialog.
    void CaptureSelection();
    // The character code of m_strChar as it stands (no data exchange); 0 when
    // there is none.
    std::uint16_t GetCharCode() const;
    // Sets the preview's cell (width, ascent, descent) from m_FontHead for the
    // character code of m_strChar: the single-byte sizes below code 256, else the
    // double-byte ones. Neither fits nor invalidates the preview.
    void SetPreviewCellFromHead();

    // Asks for and writes a new font file at m_strFileName; true when written.
    bool CreateFontFile();
    // Stores the glyph under edit in the font file; true when the file was read
    // as a version 2.0 font file.
    bool SaveChar();
    // A new entity (owned by the caller) holding the glyph under edit as it is
    // stored, through the glyph transform; null without a glyph.
    void* MakeStoredGlyph();

    // Members, in the order of the dialog's data; the other handlers of the
    // editor read and write them directly.
    CString m_strFileName;      // path of the font file
    CString m_strChar;          // the character, as typed
    float m_fOffsetY = 0.0f;    // vertical offset of the glyph
    float m_fScaleX = 1.0f;     // horizontal scale
    float m_fScaleY = 1.0f;     // vertical scale
    float m_fLeftSide = 0.0f;   // left side bearing
    float m_fRightSide = 0.0f;  // right side bearing
    // The header of the chosen font file; until one is chosen, the header that
    // a new font file gets with the default properties.
    FontHead m_FontHead;
    void* m_pEntChar = nullptr;  // the glyph under edit; owned
    CShowFontWnd m_wndShowFont;  // the preview

  protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    // "...": choose, create or upgrade the font file.
    afx_msg void OnBrowseFontFile();
    // The spins step their value and show it in the field and the preview.
    afx_msg void OnDeltaPosOffsetY(NMHDR* header, LRESULT* result);
    afx_msg void OnDeltaPosScaleX(NMHDR* header, LRESULT* result);
    afx_msg void OnDeltaPosScaleY(NMHDR* header, LRESULT* result);
    afx_msg void OnDeltaPosLeftSide(NMHDR* header, LRESULT* result);
    afx_msg void OnDeltaPosRightSide(NMHDR* header, LRESULT* result);
    afx_msg void OnUpdateFont();
    afx_msg void OnChangeChar();  // nothing
    afx_msg void OnLoadChar();
    afx_msg void OnSaveChar();
    // Typing into a number field pushes that one value into the preview.
    afx_msg void OnChangeScaleX();
    afx_msg void OnChangeScaleY();
    afx_msg void OnChangeOffsetY();
    afx_msg void OnChangeLeftSide();
    afx_msg void OnChangeRightSide();
    afx_msg void OnShowHelp();       // the metrics help
    afx_msg void OnAdjustKerning();  // the kerning dialog

    DECLARE_MESSAGE_MAP()

  private:
    // Destroys the glyph under edit; neither the editor nor the preview keeps it.
    void FreeGlyph();
    // Update Font and Adjust kerning need a current font file.
    void EnableFontFileButtons(BOOL enable);
    void RepaintPreview();
    void PushStepsToPreview();
};
