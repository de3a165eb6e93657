// The platform's file calls over POSIX.
#include "framework/platform_files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "framework/cfile.h"
#include "tests/framework/temp_folder.h"

namespace {

// Checks the Win32 file calls by what a caller sees: return values, sizes, handles and the bytes
// left on disk. Each test makes its own TempFolder, but the current directory belongs to the whole
// process, so the test that changes it must put it back. CFile appears in the handle test because
// a file held through CreateFileW has to be refused there as well.
TEST(PlatformFiles, FindFirstFileTellsWhetherTheFileExists) {
    TempFolder folder;
    folder.Write("a.zsf", "12345");
    WIN32_FIND_DATAW data;
    HANDLE found = FindFirstFileW(folder.WideFile("a.zsf"), &data);
    ASSERT_NE(found, INVALID_HANDLE_VALUE);
    EXPECT_EQ(data.nFileSizeLow, 5u);
    EXPECT_EQ(CString(data.cFileName), u"a.zsf");
    EXPECT_TRUE(FindClose(found));
    EXPECT_EQ(FindFirstFileW(folder.WideFile("b.zsf"), &data), INVALID_HANDLE_VALUE);
    EXPECT_EQ(FindFirstFileW(folder.WideFile("*.zsf"), &data), INVALID_HANDLE_VALUE);  // literal
}

TEST(PlatformFiles, CurrentDirectoryFollowsWin32BufferRules) {
    TempFolder folder;
    char16_t saved[4096];
    // Kept for the last line of the test, so that tests run later in this process start from the
    // same directory.
    ASSERT_GT(GetCurrentDirectoryW(4096, saved), 0u);

    ASSERT_TRUE(SetCurrentDirectoryW(CString::FromUtf8(folder.Path())));
    // Asked from the system and not taken from folder.Path(), because a temporary path may contain
    // a symbolic link that the system resolves.
    const CString expected = CString::FromUtf8(std::filesystem::current_path().string());
    const auto length = static_cast<DWORD>(expected.GetLength());

    char16_t exact[4096];
    // Success returns the length without the NUL, a short buffer the size with it. For a path of
    // 20 characters, a buffer of 21 returns 20 and a buffer of 20 returns 21.
    EXPECT_EQ(GetCurrentDirectoryW(length + 1, exact), length);
    EXPECT_EQ(CString(exact), expected);
    char16_t small[4] = {u'x', u'x', u'x', u'x'};
    EXPECT_EQ(GetCurrentDirectoryW(4, small), length + 1);  // the size needed, with NUL
    EXPECT_EQ(small[0], u'x');                              // buffer untouched
    EXPECT_EQ(GetCurrentDirectoryW(length, exact), length + 1);

    EXPECT_FALSE(SetCurrentDirectoryW(folder.WideFile("missing")));
    EXPECT_TRUE(SetCurrentDirectoryW(saved));
}

TEST(PlatformFiles, CreateAlwaysWriteAndClose) {
    TempFolder folder;
    // Longer than the "282" written later, so any old bytes that survived CREATE_ALWAYS would show
    // at the end.
    folder.Write("new.zsf", "older and longer");
    HANDLE file = CreateFileW(folder.WideFile("new.zsf"), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    // No sharing: the file is not open to others meanwhile.
    CFile other;
    EXPECT_FALSE(other.Open(folder.WideFile("new.zsf"), CFile::modeRead | CFile::shareDenyNone));
    DWORD written = 0;
    EXPECT_TRUE(WriteFile(file, "282", 3, &written, nullptr));
    EXPECT_EQ(written, 3u);
    EXPECT_TRUE(CloseHandle(file));
    EXPECT_FALSE(CloseHandle(file));  // a handle closes once
    EXPECT_EQ(folder.Read("new.zsf"), "282");

    // CREATE_NEW refuses because the file exists by now; the call after it fails because
    // CREATE_ALWAYS makes a file but not the missing folder "none".
    EXPECT_EQ(CreateFileW(folder.WideFile("new.zsf"), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                          FILE_ATTRIBUTE_NORMAL, nullptr),
              INVALID_HANDLE_VALUE);
    EXPECT_EQ(CreateFileW(folder.WideFile("none/x.zsf"), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                          FILE_ATTRIBUTE_NORMAL, nullptr),
              INVALID_HANDLE_VALUE);
    EXPECT_FALSE(WriteFile(INVALID_HANDLE_VALUE, "x", 1, &written, nullptr));
}

}  // namespace
