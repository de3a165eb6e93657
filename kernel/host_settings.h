#pragma once
// Settings of the host that the kernel's services follow: the language of
// gf_Str, the font folder of gf_GetFontPath and the ANSI code page of the
// conversions. They live for the process; the host application sets them
// from its own preferences, tests set them directly.
#include <string>
#include <vector>

class HostSettings {
  public:
    static constexpr const char* kDefaultLanguage = "en";

    // Language tables ship as texts/<language>.txt beside the kernel library.
    static std::string TextsFolder();
    static std::vector<std::string> Languages();  // the tables found there, sorted

    // Makes language current for gf_Str; false (and no change) when its table
    // is missing or damaged, with the reason in *error.
    static bool SetLanguage(const std::string& language, std::string* error = nullptr);
    static std::string Language();

    // The font folder, UTF-8; an empty path selects the default,
    // <user data folder>/tarvo3/fonts (XDG_DATA_HOME, else ~/.local/share).
    static void SetFontFolder(const std::string& path);
    static std::string FontFolder();
    static std::string DefaultFontFolder();

    // The ANSI code page (936 at start); false (and no change) when the C
    // library cannot convert it.
    static bool SetCodePage(int codePage);
    static int CodePage();
};
