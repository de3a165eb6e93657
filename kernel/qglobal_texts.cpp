// Localised texts and the font folder of host/qglobal.h.
#include <filesystem>
#include <system_error>

#include "host/qglobal.h"
#include "kernel/host_settings.h"
#include "kernel/texts.h"

CString QGlobal::gf_Str(const char* key, const char16_t* def) {
    if (key) {
        if (const std::u16string* text = texts::Current().Find(key)) return CString(*text);
    }
    return CString(def);
}

CString QGlobal::gf_GetFontPath() {
    const std::string folder = HostSettings::FontFolder();
    // Only the default folder is made when missing: a folder the user named
    // that does not exist is likely a typo, which the host reports instead of
    // creating it behind the user's back. One that cannot be made is still
    // named: opening a file in it then fails where the user sees it.
    if (folder == HostSettings::DefaultFontFolder()) {
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
    }
    return CString::FromUtf8(folder);
}
