#pragma once
// The built plug-in, loaded as the host loads it; only its entry is used.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "host/plug_cmd_record.h"

class LoadedPlugin {
  public:
    LoadedPlugin() {
        const std::string path = std::string(ZYR_TEST_BIN_DIR) + "/libzyrfont.so";
        // Kept loaded after dlclose, as the host keeps it: a system library that
        // the kernel pulls in allocates at start-up, and once unloaded the leak
        // checker could no longer tell whose that memory was.
        m_handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
        if (!m_handle) {
            ADD_FAILURE() << dlerror();
            return;
        }
        m_entry = reinterpret_cast<int (*)(PlugCmdRecord*)>(dlsym(m_handle, "Tarvo3PlugMain"));
        if (!m_entry) ADD_FAILURE() << "no Tarvo3PlugMain in " << path;
    }
    ~LoadedPlugin() {
        if (m_handle) dlclose(m_handle);
    }
    LoadedPlugin(const LoadedPlugin&) = delete;
    LoadedPlugin& operator=(const LoadedPlugin&) = delete;

    bool Ready() const { return m_entry != nullptr; }
    int Call(PlugCmdRecord* record) const { return m_entry(record); }

  private:
    void* m_handle = nullptr;
    int (*m_entry)(PlugCmdRecord*) = nullptr;
};

// A byte pattern the plug-in never writes by chance.
constexpr unsigned char kPoison = 0xA5;
constexpr std::int32_t kUntouchedResult = 0x5A5A5A5A;
