#include "tarvo3/plugin_library.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>

PluginLibrary::~PluginLibrary() {
    if (m_handle) dlclose(m_handle);
}

bool PluginLibrary::Load(const std::string& path) {
    m_handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!m_handle) {
        m_error = dlerror();
        return false;
    }
    m_entry = reinterpret_cast<int (*)(PlugCmdRecord*)>(dlsym(m_handle, "Tarvo3PlugMain"));
    if (!m_entry) {
        m_error = path + " has no Tarvo3PlugMain";
        dlclose(m_handle);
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

std::string ProgramFolder() {
    char path[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) return ".";
    const std::string exe(path, static_cast<size_t>(n));
    const size_t slash = exe.find_last_of('/');
    return slash == std::string::npos ? "." : exe.substr(0, slash);
}
