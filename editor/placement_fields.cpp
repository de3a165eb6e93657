// The five placement fields: typing into one pushes its value into the
// preview; the spins step a value by fixed single-precision factors.
#include <bit>

#include "editor/add_zs_font.h"

namespace {

// The steps, exactly as single-precision constants.
constexpr float kStep = std::bit_cast<float>(0x3DCCCCCDu);    // 0.1
constexpr float kGrow = std::bit_cast<float>(0x3F8CCCCDu);    // 1.1
constexpr float kShrink = std::bit_cast<float>(0x3F666666u);  // 0.9

// The up arrow proposes a negative change on the spins' default range.
bool IsUp(const NMHDR* header) {
    return reinterpret_cast<const NMUPDOWN*>(header)->iDelta < 0;
}

void StepBy(float& value, bool up) {
    value = up ? value + kStep : value - kStep;
}

void ScaleBy(float& value, bool up) {
    value = up ? value * kGrow : value * kShrink;
}

}  // namespace

void CAddZSFont::RepaintPreview() {
    ::InvalidateRect(m_wndShowFont.GetSafeHwnd(), nullptr, TRUE);
}

// What reaches the preview is read back from the fields, so it carries their
// six significant digits.
void CAddZSFont::PushStepsToPreview() {
    UpdateData(FALSE);
    UpdateData(TRUE);
    m_wndShowFont.m_fOffsetY = m_fOffsetY;
    m_wndShowFont.m_fScaleX = m_fScaleX;
    m_wndShowFont.m_fScaleY = m_fScaleY;
    RepaintPreview();
}

void CAddZSFont::OnDeltaPosOffsetY(NMHDR* header, LRESULT* result) {
    UpdateData(TRUE);
    StepBy(m_fOffsetY, IsUp(header));
    PushStepsToPreview();
    *result = 0;
}

void CAddZSFont::OnDeltaPosScaleX(NMHDR* header, LRESULT* result) {
    UpdateData(TRUE);
    ScaleBy(m_fScaleX, IsUp(header));
    PushStepsToPreview();
    *result = 0;
}

// Steps from the member without reading the fields first, so text typed into
// the file or character field since the last exchange is replaced.
void CAddZSFont::OnDeltaPosScaleY(NMHDR* header, LRESULT* result) {
    ScaleBy(m_fScaleY, IsUp(header));
    PushStepsToPreview();
    *result = 0;
}

// The bearings step from the member and reach the preview before the fields.
void CAddZSFont::OnDeltaPosLeftSide(NMHDR* header, LRESULT* result) {
    StepBy(m_fLeftSide, IsUp(header));
    m_wndShowFont.m_fLeftSide = m_fLeftSide;
    RepaintPreview();
    UpdateData(FALSE);
    *result = 0;
}

void CAddZSFont::OnDeltaPosRightSide(NMHDR* header, LRESULT* result) {
    StepBy(m_fRightSide, IsUp(header));
    m_wndShowFont.m_fRightSide = m_fRightSide;
    RepaintPreview();
    UpdateData(FALSE);
    *result = 0;
}

// A field that holds no number is reported by the exchange; the member then
// keeps its value and goes to the preview as it is.
void CAddZSFont::OnChangeScaleX() {
    UpdateData(TRUE);
    m_wndShowFont.m_fScaleX = m_fScaleX;
    RepaintPreview();
}

void CAddZSFont::OnChangeScaleY() {
    UpdateData(TRUE);
    m_wndShowFont.m_fScaleY = m_fScaleY;
    RepaintPreview();
}

void CAddZSFont::OnChangeOffsetY() {
    UpdateData(TRUE);
    m_wndShowFont.m_fOffsetY = m_fOffsetY;
    RepaintPreview();
}

void CAddZSFont::OnChangeLeftSide() {
    UpdateData(TRUE);
    m_wndShowFont.m_fLeftSide = m_fLeftSide;
    RepaintPreview();
}

void CAddZSFont::OnChangeRightSide() {
    UpdateData(TRUE);
    m_wndShowFont.m_fRightSide = m_fRightSide;
    RepaintPreview();
}
