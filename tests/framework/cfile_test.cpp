// CFile over POSIX: open modes, reading, writing, positions, share modes.
#include "framework/cfile.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/framework/temp_folder.h"

namespace {

// Runs CFile against real files and checks the outcome from two sides: CFile's own return values
// and the bytes TempFolder reads back from disk. googletest builds a new fixture for each test, so
// each one starts with its own folder object. The open-mode and share-mode tests walk tables whose
// rows give flags and the expected outcome; the read/write test follows one CFile through a
// sequence where each step builds on the position and length the last one left. Files are closed
// before their content is read back.
class CFileTest : public ::testing::Test {
  protected:
    TempFolder folder;
};

TEST_F(CFileTest, OpenModesCreateTruncateOrKeep) {
    struct Case {
        const char* name;
        bool exists;
        UINT flags;
        bool opens;
        const char* contentAfter;  // null: no file
    };
    const Case cases[] = {
        {"read existing", true, CFile::modeRead, true, "old"},
        {"read missing", false, CFile::modeRead, false, nullptr},
        {"write missing", false, CFile::modeWrite, false, nullptr},
        {"create missing", false, CFile::modeCreate | CFile::modeWrite, true, ""},
        {"create truncates", true, CFile::modeCreate | CFile::modeReadWrite, true, ""},
        {"no-truncate keeps", true,
         CFile::modeCreate | CFile::modeNoTruncate | CFile::modeReadWrite, true, "old"},
        {"no-truncate creates", false,
         CFile::modeCreate | CFile::modeNoTruncate | CFile::modeReadWrite, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The row's name is also the file name, so rows sharing the folder do not meet each
        // other's files; the "missing" rows depend on that.
        const std::string name = std::string(c.name) + ".bin";
        if (c.exists) folder.Write(name, "old");
        CFile file;
        EXPECT_EQ(file.Open(folder.WideFile(name), c.flags), c.opens ? TRUE : FALSE);
        // Runs after a refused open too, so Close has to accept a file that never opened.
        file.Close();
        // Null and "" differ: "" wants a file without content, null wants no file, which catches a
        // refused open that leaves an empty file behind.
        if (c.contentAfter) {
            EXPECT_EQ(folder.Read(name), c.contentAfter);
        } else {
            EXPECT_FALSE(std::filesystem::exists(folder.File(name)));
        }
    }
}

TEST_F(CFileTest, ReadWriteSeekLengthPosition) {
    CFile file;
    ASSERT_TRUE(file.Open(folder.WideFile("data.bin"),
                          CFile::modeCreate | CFile::modeReadWrite | CFile::typeBinary));
    EXPECT_TRUE(file.Write("0123456789", 10));
    EXPECT_EQ(file.GetLength(), 10u);
    EXPECT_EQ(file.GetPosition(), 10u);
    // Offset 3 holds '3', so the four bytes read are "3456" and the position moves on to 7.
    EXPECT_EQ(file.Seek(3, CFile::begin), 3u);
    char buffer[20] = {};
    EXPECT_EQ(file.Read(buffer, 4), 4u);
    EXPECT_EQ(std::string(buffer, 4), "3456");
    // Two back from the end of ten bytes is 8, which leaves only '8' and '9' for a read that asks
    // for 20.
    EXPECT_EQ(file.Seek(-2, CFile::end), 8u);
    EXPECT_EQ(file.Read(buffer, 20), 2u);  // short only at the end
    // A target before the start is refused and must not move the position, which is still 10 from
    // the read before.
    EXPECT_EQ(file.Seek(-1, CFile::begin), CFile::kSeekFailed);
    EXPECT_EQ(file.GetPosition(), 10u);
    EXPECT_TRUE(file.SetLength(4));
    EXPECT_EQ(file.GetLength(), 4u);
    EXPECT_EQ(file.GetFilePath(), folder.WideFile("data.bin"));
    EXPECT_EQ(file.GetFileName(), u"data.bin");
    file.Close();
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(file.Read(buffer, 1), 0u);
    EXPECT_FALSE(file.Write("x", 1));
}

TEST_F(CFileTest, PathsAreUtf8OnDisk) {
    CFile file;
    // The name goes from UTF-8 to UTF-16 and CFile has to turn it back into the same bytes, or the
    // Read below would not find the file.
    ASSERT_TRUE(file.Open(folder.WideFile("字体.zsf"), CFile::modeCreate | CFile::modeWrite));
    file.Write("z", 1);
    file.Close();
    EXPECT_EQ(folder.Read("字体.zsf"), "z");
}

TEST_F(CFileTest, FailuresSayWhy) {
    CFileException error;
    CFile file;
    EXPECT_FALSE(file.Open(folder.WideFile("missing"), CFile::modeRead, &error));
    EXPECT_EQ(error.m_cause, CFileException::fileNotFound);
    EXPECT_EQ(error.m_strFileName, folder.WideFile("missing"));
    // The same exception object is used again, so this failure has to replace the cause left by
    // the first one.
    EXPECT_FALSE(file.Open(CString::FromUtf8(folder.Path()), CFile::modeRead, &error));
    EXPECT_EQ(error.m_cause, CFileException::badPath);  // a folder is no file
    EXPECT_FALSE(file.Open(u"", CFile::modeRead));
}

TEST_F(CFileTest, ShareModesRefuseConflictingOpens) {
    folder.Write("font.zsf", "data");
    const CString path = folder.WideFile("font.zsf");
    struct Case {
        const char* name;
        UINT first;
        UINT second;
        bool secondOpens;
    };
    // The check works both ways: the first open's share mode limits the second's access, and the
    // second's share mode must tolerate the access the first already has. "a reader refuses deny
    // read" is the second kind: both only read, but the newcomer wants to deny reading. "compat is
    // exclusive" gives no share flag for the first open.
    const Case cases[] = {
        {"deny read refuses a reader", CFile::modeRead | CFile::shareDenyRead, CFile::modeRead,
         false},
        {"deny write lets a reader in", CFile::modeRead | CFile::shareDenyWrite,
         CFile::modeRead | CFile::shareDenyNone, true},
        {"deny write refuses a writer", CFile::modeRead | CFile::shareDenyWrite,
         CFile::modeWrite | CFile::shareDenyNone, false},
        {"a reader refuses deny read", CFile::modeRead | CFile::shareDenyNone,
         CFile::modeRead | CFile::shareDenyRead, false},
        {"compat is exclusive", CFile::modeReadWrite, CFile::modeRead | CFile::shareDenyNone,
         false},
        {"deny none shares", CFile::modeRead | CFile::shareDenyNone,
         CFile::modeRead | CFile::shareDenyNone, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CFile first, second;
        ASSERT_TRUE(first.Open(path, c.first));
        CFileException error;
        EXPECT_EQ(second.Open(path, c.second | CFile::modeCreate, &error) != FALSE, c.secondOpens);
        if (!c.secondOpens) {
            EXPECT_EQ(error.m_cause, CFileException::sharingViolation);
        }
        first.Close();
        second.Close();
        // The second open asks to create: only an open that passed the share
        // check may empty the file.
        EXPECT_EQ(folder.Read("font.zsf"), c.secondOpens ? "" : "data");
        folder.Write("font.zsf", "data");
        // Opens without modeCreate once both files are closed; a share still held by either, even
        // by the refused one, would make this fail.
        CFile again;
        EXPECT_TRUE(again.Open(path, c.second));  // closing released the share
    }
}

}  // namespace
