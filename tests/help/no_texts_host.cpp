// The host's text service of a host without language tables: every key gives
// its default. It also notes the keys in the order they are asked for.
#include <string>
#include <vector>

#include "host/qglobal.h"

std::vector<std::string> g_keysAsked;

CString QGlobal::gf_Str(const char* key, const char16_t* def) {
    g_keysAsked.push_back(key ? key : "");
    return CString(def);
}
