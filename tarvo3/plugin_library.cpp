/*
 * Wraps the loading of a plug-in, the lookup of its single entry and the calls made through it.
 * Load must succeed before Call is used, because Call goes straight through the entry pointer. Two
 * free functions help to find plug-ins beside the running program.
 */
#include "tarvo3/plugin_library.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>

PluginLibrary::~PluginLibrary() {
    if (m_handle) dlclose(m_handle);
}

bool PluginLibrary::Load(const std::string& path) {
    // RTLD_NOW makes an unresolved function fail here rather than at a later call; RTLD_LOCAL
    // keeps the plug-in's symbols out of libraries loaded afterwards.
    m_handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!m_handle) {
        const char* why = dlerror();
        m_error = why ? why : "it cannot be loaded";
        // dlerror starts with the path, which the caller names already.
        if (m_error.rfind(path + ": ", 0) == 0) m_error.erase(0, path.size() + 2);
        return false;
    }
    m_entry = reinterpret_cast<int (*)(PlugCmdRecord*)>(dlsym(m_handle, "Tarvo3PlugMain"));
    if (!m_entry) {
        m_error = "it has no entry Tarvo3PlugMain";
        dlclose(m_handle);
        // Cleared so that the destructor does not close the handle a second time.
        m_handle = nullptr;
        return false;
    }
    return true;
}

int PluginLibrary::Call(std::int32_t command, void* data, std::int32_t* result) const {
    PlugCmdRecord record{command, result ? *result : 0, data};
    const int status = m_entry(&record);
    if (result) *result = record.nResult;
    return status;
}

bool IsHostLibrary(const std::string& path) {
    // RTLD_NOLOAD loads nothing, but a handle it returns still counts as a reference, hence the
    // dlclose below.
    void* handle = dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD);
    if (!handle) return false;
    // A plug-in that this process loaded before is loaded again, not skipped.
    const bool isPlugin = dlsym(handle, "Tarvo3PlugMain") != nullptr;
    dlclose(handle);
    return !isPlugin;
}

std::string ProgramFolder() {
    char path[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) return ".";
    // readlink adds no terminating zero, so the length comes from n.
    const std::string exe(path, static_cast<size_t>(n));
    const size_t slash = exe.find_last_of('/');
    return slash == std::string::npos ? "." : exe.substr(0, slash);
}
