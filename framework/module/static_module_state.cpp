#include <dlfcn.h>

#include <string>

#include "framework/modulestate.h"

namespace {

// The file name of the module this code is linked into, without folder,
// "lib" prefix and extension: "libzyrfont.so" gives "zyrfont".
CString ThisModuleName() {
    Dl_info info{};
    static const int anchor = 0;
    if (dladdr(&anchor, &info) == 0 || !info.dli_fname) return {};
    std::string name = info.dli_fname;
    name = name.substr(name.find_last_of('/') + 1);
    if (name.rfind("lib", 0) == 0) name.erase(0, 3);
    name = name.substr(0, name.find('.'));
    return CString::FromUtf8(name);
}

}  // namespace

AFX_MODULE_STATE* AfxGetStaticModuleState() {
    static AFX_MODULE_STATE state(ThisModuleName());
    return &state;
}
