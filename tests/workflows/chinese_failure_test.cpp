// In a Chinese session a failed Save Char says what went wrong in Chinese
// only: the heading and the reason both come from the host's language table.
#include "tests/workflows/workflow_session.h"

namespace {

bool HasLatinLetter(const CString& text) {
    for (char16_t c : text.str())
        if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')) return true;
    return false;
}

class ChineseFailure : public WorkflowSession {
  protected:
    void TearDown() override {
        HostSettings::SetLanguage(HostSettings::kDefaultLanguage);
        WorkflowSession::TearDown();
    }
};

TEST_F(ChineseFailure, RefusedSaveCharIsExplainedInChinese) {
    // The header and tables are sound, so the file opens; A's curve record
    // runs past the end, so the store refuses the file.
    FontBytes font = SampleFont();
    const std::uint32_t curveA = font.AddCurves(65, {{0, {{2, 0}, {5, 14}}}});
    DropLast(font.bytes, 4);
    PutFont("damaged.zsf", font.bytes);
    DrawUnitSquare();
    ASSERT_TRUE(HostSettings::SetLanguage("zh_CN"));

    CScriptedUser user;
    user.Type(GlyphEditorIds::kFileName, WideFontPath("damaged.zsf"))
        .Type(GlyphEditorIds::kChar, u"B")
        .Click(GlyphEditorIds::kSaveChar)
        .Answer(IDOK);
    user.Click(IDCANCEL);
    RunEditor(user);
    ASSERT_EQ(user.MessageBoxes().size(), 1u);
    const CString text = user.MessageBoxes()[0].text;
    EXPECT_EQ(text, CString(u"无法写入字体文件：\n编码 65 的记录超出文件末尾（偏移 ") +
                        CString::FromUtf8(std::to_string(curveA + 2)) + u"）");
    EXPECT_FALSE(HasLatinLetter(text)) << text.ToUtf8();
    EXPECT_EQ(FontFile("damaged.zsf"), font.bytes);
}

}  // namespace
