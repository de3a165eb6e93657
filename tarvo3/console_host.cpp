// A console stand-in for the host application: loads the plug-in from the
// program's folder and prints its name, its number and its menu.
#include <cstdio>
#include <memory>

#include "framework/cstring.h"
#include "tarvo3/plugin_library.h"

int main() {
    const std::string path = ProgramFolder() + "/libzyrfont.so";
    PluginLibrary plugin;
    if (!plugin.Load(path)) {
        std::fprintf(stderr, "tarvo3: cannot load the plug-in: %s\n", plugin.Error().c_str());
        return 1;
    }

    char16_t name[kPlugNameCapacity] = {};
    std::int32_t number = 0;
    auto menu = std::make_unique<PlugMenuBlock>();
    if (plugin.Call(kPlugCmdName, name) != 0 ||
        plugin.Call(kPlugCmdNumber, nullptr, &number) != 0 ||
        plugin.Call(kPlugCmdMenu, menu.get()) != 0) {
        std::fprintf(stderr, "tarvo3: the plug-in refused a command\n");
        return 1;
    }
    std::printf("Plug-in: %s\n", CString(name).ToUtf8().c_str());
    std::printf("Number: %d\n", number);
    std::printf("Menu: %s > %s\n", CString(menu->szMenuName).ToUtf8().c_str(),
                CString(menu->szItemName).ToUtf8().c_str());
    return 0;
}
