/*
 * Answers where the host finds its language tables and fonts, and passes the language and code
 * page on to the modules that hold them. Only the chosen font folder is stored here; the language
 * lives in texts and the code page in AnsiCodePage. Folder paths are worked out anew on each call,
 * so a changed environment variable takes effect at once.
 */
#include "kernel/host_settings.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "kernel/code_page.h"
#include "kernel/texts.h"

namespace fs = std::filesystem;

namespace {

std::string& FontFolderSetting() {
    static std::string folder;
    return folder;
}

}  // namespace

std::string HostSettings::TextsFolder() {
    // Beside this library, wherever the host was installed or built.
    Dl_info info{};
    // dladdr names the library that contains this very function. If it cannot, the relative path
    // is resolved against the working directory.
    if (dladdr(reinterpret_cast<void*>(&HostSettings::TextsFolder), &info) == 0 || !info.dli_fname)
        return "texts";
    return (fs::path(info.dli_fname).parent_path() / "texts").string();
}

std::vector<std::string> HostSettings::Languages() {
    std::vector<std::string> languages;
    std::error_code ec;
    // With ec, a folder that cannot be opened gives an empty list instead of an exception.
    for (const auto& entry : fs::directory_iterator(TextsFolder(), ec))
        if (entry.path().extension() == ".txt") languages.push_back(entry.path().stem().string());
    std::sort(languages.begin(), languages.end());
    return languages;
}

bool HostSettings::SetLanguage(const std::string& language, std::string* error) {
    std::string why;
    const bool ok = texts::Load(language, &why);
    if (!ok && error) *error = why;
    return ok;
}

std::string HostSettings::Language() {
    return texts::CurrentLanguage();
}

void HostSettings::SetFontFolder(const std::string& path) {
    FontFolderSetting() = path;
}

std::string HostSettings::FontFolder() {
    return FontFolderSetting().empty() ? DefaultFontFolder() : FontFolderSetting();
}

std::string HostSettings::DefaultFontFolder() {
    fs::path data;
    // A relative XDG_DATA_HOME such as "data" is ignored and HOME is tried next.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
        data = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        data = fs::path(home) / ".local" / "share";
    else
        data = fs::temp_directory_path();
    return (data / "tarvo3" / "fonts").string();
}

bool HostSettings::SetCodePage(int codePage) {
    return AnsiCodePage::SetCurrent(codePage);
}

int HostSettings::CodePage() {
    return AnsiCodePage::Current();
}
