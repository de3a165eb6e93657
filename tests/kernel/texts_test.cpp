/*
 * Checks the plug-in's texts from two sides: looked up by key through gf_Str in the current
 * language, and parsed from the lines of a text table. The language is set for the whole process,
 * so tests that look texts up share a fixture that restores the default. The parser tests use a
 * table of their own and do not touch the language.
 */
#include <gtest/gtest.h>

#include <string>

#include "host/qglobal.h"
#include "kernel/host_settings.h"
#include "kernel/text_table.h"

namespace {

// A key paired with the English text expected for it. The English table must give exactly this
// text; for Chinese only the key matters.
struct KeyDefault {
    const char* key;
    const char16_t* def;
};

// Every key the plug-in looks up, with the default it passes.
const KeyDefault kKeys[] = {
    {"ZSFFONT", u"Zsf font"},
    {"MENU_MODI", u"&Modify"},
    {"IDOK", u"&OK"},
    {"IDCANCEL", u"Cancel"},
    {"ZSFFONT_NAME", u"Zsf Font Name"},
    {"DOUBLEWIDTH", u"Double char Width"},
    {"DOUBLEHEIGHT", u"Double char Height"},
    {"SINGLEWIDTH", u"Single char Width"},
    {"SINGLEHEIGHT", u"Single char Height"},
    {"DESCENTRATIO", u"Descent ratio"},
    {"CANHATCH", u"Can Hatch"},
    {"ZYRFONT_PROPERTY", u"Font Property"},
    {"ZYRFONT_VER1", u"current font file version is 1.0 convert to 2.0!\nYou must restart tarvo2"},
    {"ZYRFONT_NEWZSF", u"File does not exist, Create New one?"},
    {"LOADCHAR", u"Load char data"},
    {"SAVECHAR", u"Save char data"},
    {"ZSFFONT_FILENAME", u"Zsf font name"},
    {"GRAPHCHAR", u"Char of graph"},
    {"OFFSET_DIST", u"Offset dist"},
    {"SCALE", u"Scale"},
    {"UPDATEFONTFILE", u"Update font file"},
    {"LEFTSIDE", u"Left side bearing"},
    {"RIGHTSIDE", u"Right side bearing"},
    {"HELP", u"Help"},
    {"CHARKERNING", u"Char kerning"},
    {"INPUT2CHAR", u"Input two Character:"},
    {"SAVEKERNING", u"Save Kerning to file"},
    {"NOFONTFILE", u"Can not find font file,Please select a font file!"},
    {"BASELINE", u"Base line"},
    {"ASCENT", u"Ascent height"},
    {"DESCENT", u"Descent height"},
    {"CHARWIDTH", u"Char width"},
    {"CHARHEIGHT", u"Char height"},
    {"HELP_DESCENTRATIO", u"Descent ratio = 100 x Descent height / Char height"},
    {"HELP_CHARWIDTH", u"Char width is the current font standard char width"},
    {"HELP_CHARHEIGHT", u"Char height is the current font standard char height"},
    {"HELP_LEFTSIDE", u"Left side bearing is the distance of char graph and char box left side"},
    {"HELP_RIGHTSIDE", u"Right side bearing is the distance of char graph and char box right side"},
    {"HELP_BLUEBOX", u"Blue box is the char real size"},
    {"HELP_BASELINE", u"Baseline is horizontal line used for alignment"},
};

// True as soon as one character lies in U+4E00 to U+9FFF, the main block of Chinese characters.
// Chinese punctuation lies outside it, so a text of punctuation alone does not count.
bool HasCjk(const CString& text) {
    for (char16_t c : text.str())
        if (c >= 0x4E00 && c <= 0x9FFF) return true;
    return false;
}

// Restores the default language after each test; without it, the test that expects English at the
// start would depend on the order in which tests run.
class TextsTest : public ::testing::Test {
  protected:
    void TearDown() override { HostSettings::SetLanguage(HostSettings::kDefaultLanguage); }
};

TEST_F(TextsTest, EnglishIsCurrentAtStartAndMatchesEveryDefault) {
    EXPECT_EQ(HostSettings::Language(), "en");
    for (const KeyDefault& k : kKeys) {
        SCOPED_TRACE(k.key);
        // A different default shows whether the table answered.
        EXPECT_EQ(QGlobal::gf_Str(k.key, u"(none)"), CString(k.def));
    }
}

TEST_F(TextsTest, ChineseTableCoversEveryKeyInChinese) {
    ASSERT_TRUE(HostSettings::SetLanguage("zh_CN"));
    EXPECT_EQ(HostSettings::Language(), "zh_CN");
    EXPECT_EQ(QGlobal::gf_Str("LOADCHAR", u"Load char data"), CString(u"读取字符数据"));
    for (const KeyDefault& k : kKeys) {
        SCOPED_TRACE(k.key);
        // The default passed is neither the English nor a Chinese text, so getting it back means
        // the key was not found. The HasCjk check then catches a key whose text was left in
        // English.
        const CString text = QGlobal::gf_Str(k.key, u"(none)");
        EXPECT_NE(text, CString(u"(none)"));
        EXPECT_TRUE(HasCjk(text));
    }
    // Find gives a position, and one above 0 means that a real line feed stands inside the text,
    // not the two characters backslash and n.
    EXPECT_GT(QGlobal::gf_Str("ZYRFONT_VER1", u"").Find(u'\n'), 0) << "line feed kept";
}

TEST_F(TextsTest, MissingKeyGivesItsDefault) {
    for (const char* language : {"en", "zh_CN"}) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(HostSettings::SetLanguage(language));
        EXPECT_EQ(QGlobal::gf_Str("NO_SUCH_KEY", u"Fallback"), CString(u"Fallback"));
        // Without a default the result is an empty string, and a null key, tested next, counts as
        // a missing key.
        EXPECT_EQ(QGlobal::gf_Str("NO_SUCH_KEY", nullptr), CString());
        EXPECT_EQ(QGlobal::gf_Str(nullptr, u"Fallback"), CString(u"Fallback"));
    }
}

TEST_F(TextsTest, UnknownLanguageIsRefusedAndKeepsTheCurrentOne) {
    ASSERT_TRUE(HostSettings::SetLanguage("zh_CN"));
    std::string error;
    EXPECT_FALSE(HostSettings::SetLanguage("xx", &error));
    EXPECT_FALSE(error.empty());
    // A path is refused even though it ends in the name of a known language. After both refusals
    // the language and its texts must still be Chinese.
    EXPECT_FALSE(HostSettings::SetLanguage("../texts/en"));
    EXPECT_EQ(HostSettings::Language(), "zh_CN");
    EXPECT_EQ(QGlobal::gf_Str("HELP", u"Help"), CString(u"帮助"));
    const auto languages = HostSettings::Languages();
    // The comparison covers content and order, so adding a language means changing this list.
    EXPECT_EQ(languages, (std::vector<std::string>{"en", "zh_CN"}));
}

TEST(TextTableTest, ParsesLinesAndRefusesDamage) {
    struct Case {
        const char* name;
        const char* content;
        bool ok;
        const char* key;
        std::u16string text;  // empty: no text for key
    };
    // In the escapes row the file holds K=a\nb\\n: the first pair becomes a line feed and the
    // double backslash a single one, followed by a plain n. Only the first equals sign splits a
    // line, so K=a=b gives "a=b"; that row also shows that the last line needs no line feed.
    const Case cases[] = {
        {"plain", "A=b\n", true, "A", u"b"},
        {"comment, blank and CRLF", "# c\n\r\nKEY_1=x y\r\n", true, "KEY_1", u"x y"},
        {"escapes", "K=a\\nb\\\\n\n", true, "K", u"a\nb\\n"},
        {"equals in text", "K=a=b", true, "K", u"a=b"},
        {"byte order mark", "\xEF\xBB\xBFK=v\n", true, "K", u"v"},
        {"empty text is none", "K=\n", true, "K", u""},
        {"later line wins", "K=1\nK=2\n", true, "K", u"2"},
        {"no equals", "K\n", false, "K", u""},
        {"lower-case key", "k=v\n", false, "k", u""},
        {"empty key", "=v\n", false, "", u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextTable table;
        std::string error;
        EXPECT_EQ(table.Parse(c.content, &error), c.ok) << error;
        const std::u16string* text = table.Find(c.key);
        // This covers two cases: a refused table, where the key must not be found, and the
        // accepted line "K=", where an empty text counts as no text at all.
        if (c.text.empty()) {
            EXPECT_EQ(text, nullptr);
        } else {
            ASSERT_NE(text, nullptr);
            EXPECT_EQ(*text, c.text);
        }
    }
}

}  // namespace
