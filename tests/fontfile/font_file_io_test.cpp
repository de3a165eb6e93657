/*
 * Checks creating, reading and rewriting a font file's header on real files. Each test works in a
 * temporary directory of its own, writes bytes directly where it needs a given starting state, and
 * reads the raw file back to see what changed. Rewriting must leave all bytes behind the header
 * alone and must refuse a file that is not a font.
 */
#include "fontfile/font_file_io.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

namespace fs = std::filesystem;

class FontFileIo : public ::testing::Test {
  protected:
    void SetUp() override {
        // A writable array is needed because mkdtemp replaces the six X characters in place.
        char name[] = "/tmp/zyr-fontfile-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        m_dir = name;
    }
    void TearDown() override { fs::remove_all(m_dir); }

    std::string Path(const char* name) const { return (m_dir / name).string(); }
    static std::vector<std::uint8_t> Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static void Write(const std::string& path, const std::vector<std::uint8_t>& bytes) {
        // The temporary stream is closed at the end of this statement, so the bytes are written
        // out before the code under test opens the file.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
    }

    fs::path m_dir;
};

TEST_F(FontFileIo, NewFileIsTheHeaderAlone) {
    const std::string path = Path("new.zsf");
    ASSERT_TRUE(WriteNewFontFile(path, MakeNewFontHead(FontProperties{})));
    const auto bytes = Read(path);
    ASSERT_EQ(bytes.size(), 282u);
    const auto head = ReadFontFileHead(path);
    ASSERT_TRUE(head);
    // The plus makes a copy of the value. The header's numbers lie at unaligned offsets, and the
    // macro would otherwise bind a reference to one.
    EXPECT_EQ(+head->nCharCount, 0u);
    EXPECT_EQ(+head->nCurveTablePos, 282u);
    EXPECT_EQ(+head->nSizeTablePos, 0u);
    EXPECT_EQ(FontNameOf(*head), "User Defined");
}

TEST_F(FontFileIo, NewFileReplacesAnExistingOne) {
    const std::string path = Path("old.zsf");
    // The old content is longer than a header, so any tail left behind would show in the size.
    Write(path, std::vector<std::uint8_t>(1000, 0x55));
    ASSERT_TRUE(WriteNewFontFile(path, MakeNewFontHead(FontProperties{})));
    EXPECT_EQ(Read(path).size(), 282u);
}

TEST_F(FontFileIo, HeaderRewriteKeepsEveryOtherByteAndTheLength) {
    const std::string path = Path("font.zsf");
    const auto headBytes = FontHeadToBytes(MakeNewFontHead(FontProperties{}));
    std::vector<std::uint8_t> content(headBytes.begin(), headBytes.end());
    for (int i = 0; i < 500; ++i) content.push_back(static_cast<std::uint8_t>(i * 13));
    Write(path, content);

    FontHead head = *ReadFontFileHead(path);
    FontProperties p;
    p.ansiName = "Changed";
    // Outside the range on purpose: 120 is held to 100, which leaves 0 for the ascent.
    p.fDescentRatio = 120;
    ApplyFontProperties(head, p);
    ASSERT_TRUE(RewriteFontHead(path, head));

    const auto after = Read(path);
    ASSERT_EQ(after.size(), content.size());
    // Everything from byte 282 on must match, as the header ends there.
    EXPECT_TRUE(std::equal(after.begin() + 282, after.end(), content.begin() + 282));
    const FontHead reread = *ReadFontFileHead(path);
    EXPECT_EQ(FontNameOf(reread), "Changed");
    EXPECT_EQ(+reread.fDescentRatio, 100.0f);
    EXPECT_EQ(+reread.fAscentRatio, 0.0f);
}

TEST_F(FontFileIo, HeaderRewriteLeavesAFileThatIsNoFontAlone) {
    const std::string path = Path("text.zsf");
    // With 300 bytes the file could hold a header, so it is refused for its content and not its
    // length.
    const std::vector<std::uint8_t> text(300, 'a');
    Write(path, text);
    const FileResult result = RewriteFontHead(path, MakeNewFontHead(FontProperties{}));
    EXPECT_FALSE(result);
    EXPECT_EQ(result.failedStep, FileResult::Step::Inspect);
    EXPECT_EQ(Read(path), text);
    EXPECT_FALSE(ReadFontFileHead(path));
    EXPECT_FALSE(ReadFontFileHead(Path("missing.zsf")));
    EXPECT_FALSE(RewriteFontHead(Path("missing.zsf"), MakeNewFontHead(FontProperties{})));
}

TEST_F(FontFileIo, ShortFileIsNoFont) {
    const std::string path = Path("short.zsf");
    const auto headBytes = FontHeadToBytes(MakeNewFontHead(FontProperties{}));
    // The first 200 bytes include an intact magic and version, so only the length is wrong.
    Write(path, std::vector<std::uint8_t>(headBytes.begin(), headBytes.begin() + 200));
    EXPECT_FALSE(ReadFontFileHead(path));
}

}  // namespace
