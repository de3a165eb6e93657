/*
 * Keeps integer parameters by key in one map for the whole process, shared by all CSysParam
 * objects; an unset key reads as 0.
 */
#include <map>

#include "host/t3_sysparam.h"

namespace {

std::map<int, int>& Values() {
    static std::map<int, int> values;
    return values;
}

}  // namespace

int CSysParam::GetParamInt(int key) const {
    const auto it = Values().find(key);
    return it == Values().end() ? 0 : it->second;
}

void CSysParam::SetParamInt(int key, int value) {
    Values()[key] = value;
}

CSysParam* gf_GetSysParam() {
    static CSysParam params;
    return &params;
}
