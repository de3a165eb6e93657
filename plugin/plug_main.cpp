#include <algorithm>

#include "framework/cstring.h"
#include "framework/modulestate.h"
#include "host/plug_cmd_record.h"
#include "host/qglobal.h"
#include "plugin/glyph_editor_entry.h"

namespace {

constexpr char16_t kPlugName[] = u"ZyrFont plug";

bool IsHighSurrogate(char16_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}

// Copies text with its NUL into a field of capacity code units. A longer text
// is cut to capacity - 1 units, without leaving half of a surrogate pair.
void CopyBounded(const CString& text, char16_t* field, int capacity) {
    int length = std::min(text.GetLength(), capacity - 1);
    if (length < text.GetLength() && length > 0 && IsHighSurrogate(text[length - 1])) --length;
    std::copy_n(text.GetString(), length, field);
    field[length] = u'\0';
}

void FillMenu(PlugMenuBlock& block) {
    block.nMenuCount = 1;
    block.nItemCount = 1;
    CopyBounded(QGlobal::gf_Str("ZSFFONT", u"Zsf font"), block.szMenuName,
                PlugMenuBlock::kTextCapacity);
    CopyBounded(QGlobal::gf_Str("MENU_MODI", u"&Modify"), block.szItemName,
                PlugMenuBlock::kTextCapacity);
}

void RunItem(std::int32_t item) {
    if (item != 1) return;
    // The plug-in's own resources while the editor runs, and the host's again
    // on every way out.
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    RunGlyphEditor();
}

}  // namespace

extern "C" __attribute__((visibility("default"))) int Tarvo3PlugMain(PlugCmdRecord* record) {
    if (!record) return 1;
    switch (record->nCmd) {
        case kPlugCmdName:
            CopyBounded(CString(kPlugName), static_cast<char16_t*>(record->pData),
                        kPlugNameCapacity);
            return 0;
        case kPlugCmdNumber:
            record->nResult = 300;
            return 0;
        case kPlugCmdMenu:
            FillMenu(*static_cast<PlugMenuBlock*>(record->pData));
            return 0;
        case kPlugCmdIdle:
            return 0;
        case kPlugCmdRunItem:
            RunItem(*static_cast<const std::int32_t*>(record->pData));
            return 0;
        case kPlugCmdItemAvailable:
            record->nResult = *static_cast<const std::int32_t*>(record->pData) == 1 ? 1 : 0;
            return 0;
        default:
            return 1;
    }
}
