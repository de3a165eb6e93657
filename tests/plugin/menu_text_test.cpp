// Command 11 with localised texts that do not fit their fields.
#include <cstring>
#include <map>
#include <memory>
#include <string>

#include "host/qglobal.h"
#include "tests/plugin/loaded_plugin.h"

namespace {
// Checks how the menu command shortens host texts that are too long for their fields. The test
// stores texts in this map, the plug-in asks for them through the text function defined below, and
// the block it fills is compared byte by byte with an expected image. The map is a function-local
// static, so it is built on first use, and it must hold a case's texts before the plug-in is
// called.
std::map<std::string, CString>& HostTexts() {
    static std::map<std::string, CString> texts;
    return texts;
}
}  // namespace

// This program's host text service; the loaded plug-in binds to it.
CString QGlobal::gf_Str(const char* key, const char16_t* def) {
    // Uses find rather than the index operator, which would insert an empty text for an unknown
    // key instead of falling back to the default.
    const auto it = HostTexts().find(key);
    return it == HostTexts().end() ? CString(def) : it->second;
}

namespace {

TEST(MenuTexts, LongTextsAreCutInsideTheirFields) {
    const CString smile(u"\U0001F600");  // two code units
    struct Case {
        const char* name;
        CString menuText;
        CString storedMenuText;
    };
    // A field takes 99 units and a NUL. With 98 letters before it, the emoji fills units 98 and
    // 99, so a plain cut at 99 would keep half a pair; the text ends at 98 instead. After 97
    // letters the pair ends exactly at 99 and stays.
    const Case cases[] = {
        {"99 units fit", CString(u'm', 99), CString(u'm', 99)},
        {"100 units are cut to 99", CString(u'm', 100), CString(u'm', 99)},
        {"150 units are cut to 99", CString(u'm', 150), CString(u'm', 99)},
        {"a pair across the cut is dropped whole", CString(u'm', 98) + smile + u"tail",
         CString(u'm', 98)},
        {"a pair before the cut stays", CString(u'm', 97) + smile + u"tail",
         CString(u'm', 97) + smile},
    };
    LoadedPlugin plugin;
    ASSERT_TRUE(plugin.Ready());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HostTexts()["ZSFFONT"] = c.menuText;
        // The second field is overfilled in every case, so its cut to 99 units is checked as well.
        HostTexts()["MENU_MODI"] = CString(u'i', 300);

        const size_t size = sizeof(PlugMenuBlock);
        auto block = std::make_unique<unsigned char[]>(size);
        std::memset(block.get(), kPoison, size);
        auto expected = std::make_unique<unsigned char[]>(size);
        std::memcpy(expected.get(), block.get(), size);
        const std::int32_t one = 1;
        std::memcpy(expected.get(), &one, 4);
        std::memcpy(expected.get() + 4, &one, 4);
        // GetLength leaves out the NUL, hence the + 1. The bytes behind it keep the pattern, so a
        // field padded with zeros would fail.
        const auto putText = [&](size_t offset, const CString& text) {
            std::memcpy(expected.get() + offset, text.GetString(),
                        (static_cast<size_t>(text.GetLength()) + 1) * sizeof(char16_t));
        };
        putText(84, c.storedMenuText);
        putText(4084, CString(u'i', 99));

        PlugCmdRecord record{kPlugCmdMenu, kUntouchedResult, block.get()};
        EXPECT_EQ(plugin.Call(&record), 0);
        EXPECT_EQ(record.nResult, kUntouchedResult);
        for (size_t i = 0; i < size; ++i) ASSERT_EQ(block[i], expected[i]) << "byte " << i;
    }
}

}  // namespace
