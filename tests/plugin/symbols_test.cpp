// The plug-in's dynamic symbol table: one export, and the host's services
// imported from the kernel library rather than built in.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <sstream>
#include <string>

namespace {

const std::string kPlugin = std::string(ZYR_TEST_BIN_DIR) + "/libzyrfont.so";
constexpr const char* kGfStr = "_ZN7QGlobal6gf_StrEPKcPKDs";

// Symbol names that `nm -D` lists with the given option.
std::set<std::string> DynamicSymbols(const std::string& option) {
    const std::string command = "nm -D " + option + " --format=posix '" + kPlugin + "'";
    std::set<std::string> names;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return names;
    char line[4096];
    while (fgets(line, sizeof line, pipe)) {
        std::istringstream fields(line);
        std::string name;
        if (fields >> name) names.insert(name.substr(0, name.find('@')));
    }
    EXPECT_EQ(pclose(pipe), 0) << command;
    return names;
}

TEST(PluginSymbols, ExportsTheEntryAndNothingElse) {
    EXPECT_EQ(DynamicSymbols("--defined-only"), std::set<std::string>{"Tarvo3PlugMain"});
}

TEST(PluginSymbols, TextsComeFromTheKernelLibrary) {
    EXPECT_EQ(DynamicSymbols("--undefined-only").count(kGfStr), 1u);

    // Kept loaded (see loaded_plugin.h).
    void* handle = dlopen(kPlugin.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    ASSERT_NE(handle, nullptr) << dlerror();
    // Resolved the way the plug-in's own reference is: through its dependencies.
    void* gfStr = dlsym(handle, kGfStr);
    ASSERT_NE(gfStr, nullptr);
    Dl_info info{};
    ASSERT_NE(dladdr(gfStr, &info), 0);
    EXPECT_NE(std::string(info.dli_fname).find("libtarvo3kernel.so"), std::string::npos)
        << info.dli_fname;
    dlclose(handle);
}

}  // namespace
