// Localised texts of host/qglobal.h.
#include "host/qglobal.h"

CString QGlobal::gf_Str(const char* key, const char16_t* def) {
    return CString(def);
}

// FIXME: the host's font folder setting is still missing.
CString QGlobal::gf_GetFontPath() {
    return CString();
}
