/*
 * Notes each key asked for in one shared record, then returns the bracketed key or the caller's
 * default.
 */
#include "tests/support/recording_texts.h"

#include "host/qglobal.h"

TextService& Service() {
    static TextService service;
    return service;
}

CString QGlobal::gf_Str(const char* key, const char16_t* def) {
    Service().asked.push_back(key);
    return Service().hasTexts ? u"<" + CString::FromUtf8(key) + u">" : CString(def);
}
