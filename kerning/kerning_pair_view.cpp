// The pair in the preview: both glyphs read from the font file on every change
// of the characters; the kerning field and its spin move the right-hand glyph.
#include <bit>
#include <cstring>

#include "fontfile/cell_metrics.h"
#include "fontfile/font_head.h"
#include "host/t3_entity.h"
#include "host/zsf_font.h"
#include "kerning/dlg_kern.h"
#include "kerning/kerning_codes.h"

namespace {

constexpr float kStep = std::bit_cast<float>(0x3DCCCCCDu);  // 0.1

FontHead HeadOf(const CZsfFont& font) {
    // Copying the bytes into a local puts no alignment demand on m_pFontHead.
    FontHead head;
    std::memcpy(&head, font.m_pFontHead, sizeof head);
    return head;
}

}  // namespace

void CDlgKern::FreeGlyphs() {
    // The preview only borrows the glyphs this dialog owns. Its pointers go first, so that no
    // paint can reach a destroyed entity.
    m_wndShowFont.m_pEntRef = nullptr;
    m_wndShowFont.m_pEntChar = nullptr;
    if (m_pEntFirst) {
        T3_SafeDestroyEnt(m_pEntFirst);
        m_pEntFirst = nullptr;
    }
    if (m_pEntSecond) {
        T3_SafeDestroyEnt(m_pEntSecond);
        m_pEntSecond = nullptr;
    }
}

void CDlgKern::PlaceSecondGlyph() {
    // OnPaint hands this sum to the glyph transform as the left side: a bearing of 0.5 with a
    // kerning of -0.2 starts the glyph at x = 0.3.
    m_wndShowFont.m_fLeftSide = m_fSecondLeftSide + m_fKerning;
    RepaintPreview();
}

void CDlgKern::OnChangeTwoChars() {
    UpdateData(TRUE);
    // Freed ahead of every early return below, so empty text or an unreadable font leaves a
    // preview without glyphs.
    FreeGlyphs();
    if (m_strTwoChars.IsEmpty()) {
        RepaintPreview();
        return;
    }

    CZsfFont font;
    if (!font.ReadZsfFile(m_strFileName)) {
        RepaintPreview();
        return;
    }
    const KerningPairChars chars = KerningPairCharsOf(m_strTwoChars);
    if (chars.count == 0) {
        RepaintPreview();
        font.Destroy();
        return;
    }

    // Left-hand glyph: its advance cell ends at x = 0, the glyph's extent at -rsb1.
    if (void* first = font.LoadChar(chars.firstTyped)) {
        // The extent is brought up to date before it is read, since the placement below is
        // computed from it.
        T3_EntUpdatebox(first, 0);
        const Box2d box = T3_GetEntBox(first);
        const double x0 = box.min.x;
        const double w1 = box.Width();
        m_pEntFirst = first;
        CharSizeData size{};
        if (font.GetCharSizeData(chars.firstCode, size)) {
            // Moves the extent's right edge to -fRightSide. With x0 = 1, w1 = 6 and a right
            // bearing of 0.5, dx is -7.5 and the glyph spans -6.5 to -0.5.
            const double dx = static_cast<double>(-size.fRightSide) - w1 - x0;
            CMatrix2d move;
            move.Identity();
            move.Move(dx, 0.0);
            T3_EntTransform(first, move, 1);
            T3_EntUpdatebox(first, 0);
            // The cell adds the left bearing on the far side: with the numbers above and a left
            // bearing of 1, it runs from -7.5 to 0.
            const double x1 = 0.0 - static_cast<double>(size.fRightSide) - w1 -
                              static_cast<double>(size.fLeftSide);
            m_wndShowFont.m_boxRef = Box2d({x1, static_cast<double>(-m_wndShowFont.m_fDescent)},
                                           {0.0, static_cast<double>(m_wndShowFont.m_fAscent)});
        }
    }

    // Right-hand glyph: its extent starts at x = kerning + lsb2.
    if (chars.count == 2) {
        // LoadChar takes the typed unit, while size records and pairs are looked up by the stored
        // code; the two differ for a CJK character.
        if (void* second = font.LoadChar(chars.secondTyped)) {
            m_pEntSecond = second;
            T3_EntUpdatebox(second, 0);
            CharSizeData size{};
            if (font.GetCharSizeData(chars.secondCode, size)) {
                m_fSecondLeftSide = size.fLeftSide;
                m_wndShowFont.m_fRightSide = size.fRightSide;
                const FontHead head = HeadOf(font);
                m_wndShowFont.m_fCharWidth =
                    IsSingleByteCode(chars.secondCode) ? head.fSingleWidth : head.fDoubleWidth;
                // The first pair naming the left-hand character, in stored order.
                m_fKerning = 0.0f;
                // Pairs belong to the right-hand character's size record and name their left-hand
                // partner in nPrevChar. Without a match the kerning stays 0.
                for (int i = 0; i < size.nKernCount; ++i) {
                    const KerningChar pair = font.GetKerningChar(chars.secondCode, i);
                    if (pair.nPrevChar == chars.firstCode) {
                        m_fKerning = pair.fKerning;
                        break;
                    }
                }
                m_wndShowFont.m_fLeftSide = m_fKerning + m_fSecondLeftSide;
            }
        }
    }
    // Both glyphs stay in use after the font is gone; they are released by FreeGlyphs, not here.
    font.Destroy();

    m_wndShowFont.m_pEntRef = m_pEntFirst;
    m_wndShowFont.m_pEntChar = m_pEntSecond;
    RepaintPreview();
    // Shows the kerning found in the file in its field.
    UpdateData(FALSE);
}

void CDlgKern::OnChangeKerning() {
    UpdateData(TRUE);
    PlaceSecondGlyph();
}

// The value goes on as read back from the field, with its six significant digits.
void CDlgKern::OnDeltaposKerning(NMHDR* header, LRESULT* result) {
    UpdateData(TRUE);
    // A negative iDelta is a step up, so 0.3 becomes 0.4.
    const bool up = reinterpret_cast<const NMUPDOWN*>(header)->iDelta < 0;
    m_fKerning = up ? m_fKerning + kStep : m_fKerning - kStep;
    UpdateData(FALSE);
    UpdateData(TRUE);
    PlaceSecondGlyph();
    *result = 0;
}
