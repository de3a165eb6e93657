#pragma once
// A plug-in library loaded with dlopen, reached only through its entry.
#include <cstdint>
#include <string>

#include "host/plug_cmd_record.h"

class PluginLibrary {
  public:
    PluginLibrary() = default;
    ~PluginLibrary();
    PluginLibrary(const PluginLibrary&) = delete;
    PluginLibrary& operator=(const PluginLibrary&) = delete;

    // Loads path and finds Tarvo3PlugMain; false with the reason in Error().
    bool Load(const std::string& path);
    bool IsLoaded() const { return m_entry != nullptr; }
    const std::string& Error() const { return m_error; }

    int Call(PlugCmdRecord* record) const { return m_entry(record); }
    // Sends command with data; *result is nResult before and after the call.
    int Call(std::int32_t command, void* data, std::int32_t* result = nullptr) const;

  private:
    void* m_handle = nullptr;
    int (*m_entry)(PlugCmdRecord*) = nullptr;
    std::string m_error;
};

// True when path names a library that this process has loaded already and
// that has no plug-in entry: one of the host's own (its kernel, its
// framework), which live beside the plug-ins but are none.
bool IsHostLibrary(const std::string& path);

// The folder of the running program (where the plug-in is built beside it).
std::string ProgramFolder();
