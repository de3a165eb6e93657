// A plug-in whose only item is never available: the host must ask before it
// runs an item, and must not run this one.
#include <cstring>

#include "host/plug_cmd_record.h"

namespace {
int g_runs = 0;
}

extern "C" __attribute__((visibility("default"))) int FakePluginRunCount() {
    return g_runs;
}

extern "C" __attribute__((visibility("default"))) int Tarvo3PlugMain(PlugCmdRecord* record) {
    if (!record) return 1;
    switch (record->nCmd) {
        case kPlugCmdName:
            std::memcpy(record->pData, u"Fake plug", sizeof u"Fake plug");
            return 0;
        case kPlugCmdNumber:
            record->nResult = 7;
            return 0;
        case kPlugCmdMenu: {
            auto* menu = static_cast<PlugMenuBlock*>(record->pData);
            menu->nMenuCount = 1;
            menu->nItemCount = 1;
            // Filled to the last unit with no terminator: the host must stop at
            // the field's end.
            for (char16_t& c : menu->szMenuName) c = u'M';
            std::memcpy(menu->szItemName, u"&Never && nowhere", sizeof u"&Never && nowhere");
            return 0;
        }
        case kPlugCmdItemAvailable:
            record->nResult = 0;
            return 0;
        case kPlugCmdRunItem:
            ++g_runs;
            return 0;
        default:
            return 1;
    }
}
