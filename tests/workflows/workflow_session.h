#pragma once
// Font file workflows as the user runs them: the editor opened through the
// plug-in's entry, a temporary font folder as the host's, font files built
// byte by byte, and what the font reader finds in them afterwards.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "fontfile/font_head.h"
#include "fontfile/new_zsf.h"
#include "framework/msgbox.h"
#include "host/zsf_font.h"
#include "kernel/host_settings.h"
#include "resources/font_properties_ids.h"
#include "tests/editor/editor_session.h"
#include "tests/zsf/zsf_test_support.h"

// The font-properties dialog behind the dialog that a checkpoint receives.
inline CNewZsf& PropertiesOf(CDialog& dialog) {
    EXPECT_STREQ(typeid(dialog).name(), "7CNewZsf");
    EXPECT_EQ(dialog.GetTemplateId(), IDD_FONT_PROPERTIES);
    return static_cast<CNewZsf&>(dialog);
}

// The cell a preview shows.
struct Cell {
    float width = 0, ascent = 0, descent = 0;
    bool operator==(const Cell&) const = default;
};
inline Cell CellOf(const CShowFontWnd& preview) {
    return {preview.m_fCharWidth, preview.m_fAscent, preview.m_fDescent};
}
inline std::ostream& operator<<(std::ostream& out, const Cell& c) {
    return out << "{width " << c.width << ", ascent " << c.ascent << ", descent " << c.descent
               << "}";
}

// The sample font's cells: single-byte 12 x 24, double-byte 30 x 40, ascent 75 %.
inline constexpr Cell kSampleSingleCell{12.0f, 18.0f, 6.0f};
inline constexpr Cell kSampleDoubleCell{30.0f, 30.0f, 10.0f};
// The cell of a new font's single-byte characters (10 x 20, ascent 70 %).
inline constexpr Cell kNewFontSingleCell{10.0f, 14.0f, 6.0f};

inline constexpr std::uint16_t kCodeOfZhong = 0xD6D0;  // "中" in code page 936

// A version 2.0 font whose two cells differ from each other and from a new
// font's, with proposed bearings 1.5 and 2.5, and room for codes below count.
inline FontBytes SampleFont(std::uint32_t count = 128, std::uint32_t version = 512) {
    FontBytes font(count, version);
    PutF32(font.bytes, 158, 30);  // double-byte width
    PutF32(font.bytes, 162, 40);  // double-byte height
    PutF32(font.bytes, 166, 12);  // single-byte width
    PutF32(font.bytes, 170, 24);  // single-byte height
    PutF32(font.bytes, 182, 75);
    PutF32(font.bytes, 186, 25);
    PutF32(font.bytes, 190, 1.5f);
    PutF32(font.bytes, 194, 2.5f);
    return font;
}

// A version 1.0 font with the sample font's header.
Bytes Version1Font(std::uint32_t count, const std::vector<V1Glyph>& glyphs);

// What the font reader finds for a character in a font file.
struct StoredChar {
    bool read = false;  // ReadZsfFile succeeded
    std::optional<std::vector<TestCurve>> curves;
    std::optional<std::pair<float, float>> bearings;
};
StoredChar ReadStoredChar(const std::string& path, char16_t ch, std::uint16_t code);

// The header fields of a file's bytes.
FontHead HeadOf(const Bytes& file);

// The sorted curves' points of an entity, for comparing shapes.
std::vector<std::pair<float, float>> PointsOf(const std::vector<TestCurve>& curves);

// A session with the host's font folder in a temporary folder, and the process
// in another one, so that the file dialog's folder and its restoring show.
class WorkflowSession : public EditorSession {
  protected:
    void SetUp() override {
        EditorSession::SetUp();
        m_previousFontFolder = HostSettings::FontFolder();
        HostSettings::SetFontFolder(m_fonts.Dir().string());
        char cwd[4096];
        m_previousDirectory = getcwd(cwd, sizeof cwd) ? cwd : "/";
        ASSERT_EQ(chdir(m_elsewhere.Dir().c_str()), 0);
    }
    void TearDown() override {
        EXPECT_EQ(CurrentDirectory(), m_elsewhere.Dir().string()) << "current directory restored";
        (void)chdir(m_previousDirectory.c_str());
        HostSettings::SetFontFolder(m_previousFontFolder);
        HostSettings::SetLanguage(HostSettings::kDefaultLanguage);
        EditorSession::TearDown();
    }

    static std::string CurrentDirectory() {
        char cwd[4096];
        return getcwd(cwd, sizeof cwd) ? cwd : "";
    }
    std::string FontPath(const std::string& name) const { return m_fonts.Path(name); }
    CString WideFontPath(const std::string& name) const {
        return CString::FromUtf8(FontPath(name));
    }
    void PutFont(const std::string& name, const Bytes& bytes) const {
        WriteBytes(FontPath(name), bytes);
    }
    Bytes FontFile(const std::string& name) const { return ReadBytes(FontPath(name)); }
    std::vector<std::string> FontFolderEntries() const { return FolderEntries(m_fonts.Dir()); }

    // A selected unit square, which the capture moves to the origin.
    static void DrawUnitSquare() { Draw(Outline({5, 5}, {6, 6}), true); }

    // Runs the editor through the plug-in's first item with the actions queued
    // on user, closed by Cancel: the messages it showed joined by " | ", and
    // the script's error when it failed.
    static std::string MessagesOfSession(CScriptedUser& user) {
        user.Click(IDCANCEL);
        std::int32_t item = 1;
        PlugCmdRecord record{20, kUntouchedResult, &item};
        s_plugin->Call(&record);
        std::string shown;
        for (const auto& box : user.MessageBoxes())
            shown += (shown.empty() ? "" : " | ") + box.text.ToUtf8();
        if (user.Failed()) shown += " | script: " + user.Error();
        return shown;
    }

    // "..." choosing name (in the font folder) as an existing file.
    static void Choose(CScriptedUser& user, const std::string& name) {
        user.Click(GlyphEditorIds::kBrowseFontFile).ChooseFile(CString::FromUtf8(name));
    }

    TempDir m_fonts;
    TempDir m_elsewhere;

  private:
    std::string m_previousFontFolder;
    std::string m_previousDirectory;
};

// Runs body in a forked child (the plug-in stays loaded there) and returns the
// child's wait status and the text body returned: empty when all was as
// expected, else what was not. The child runs no test macros.
struct ChildRun {
    int status = 0;
    std::string report;
};
ChildRun RunInChildProcess(const std::function<std::string()>& body);
