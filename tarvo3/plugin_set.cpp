/*
 * Opens plug-in libraries, keeps those that answer the host's opening questions, and later finds
 * them by name and runs their items. PluginSet::LoadFolder gathers and sorts the library paths and
 * hands them to Plugin::Open, which returns a plug-in only once its name, number and menu are
 * filled in. Availability checks and item runs then go through that same loaded library.
 */
#include "tarvo3/plugin_set.h"

#include <algorithm>
#include <filesystem>

#include "framework/cstring.h"

namespace fs = std::filesystem;

namespace {

// A text field of the plug-in's: up to its first 0 unit, never past its end.
std::string TextOf(const char16_t* field, int capacity) {
    // The field may be full with no terminator, so the length is counted here and passed on
    // explicitly.
    int length = 0;
    while (length < capacity && field[length] != 0) ++length;
    return CString(field, length).ToUtf8();
}

}  // namespace

std::unique_ptr<Plugin> Plugin::Open(const std::string& path, std::string* why) {
    auto plugin = std::unique_ptr<Plugin>(new Plugin);
    plugin->m_file = fs::path(path).filename().string();
    if (!plugin->m_library.Load(path)) {
        *why = plugin->m_library.Error();
        return nullptr;
    }
    const PluginLibrary& library = plugin->m_library;

    // Zeroed, so a plug-in that answers without writing anything gets an empty name.
    char16_t name[kPlugNameCapacity] = {};
    if (library.Call(kPlugCmdName, name) != 0) {
        *why = "it does not answer command 1 (its name)";
        return nullptr;
    }
    plugin->m_name = TextOf(name, kPlugNameCapacity);

    std::int32_t number = 0;
    if (library.Call(kPlugCmdNumber, nullptr, &number) != 0) {
        *why = "it does not answer command 2 (its number)";
        return nullptr;
    }
    plugin->m_number = number;

    auto menu = std::make_unique<PlugMenuBlock>();  // zeroed
    if (library.Call(kPlugCmdMenu, menu.get()) != 0) {
        *why = "it does not answer command 11 (its menu)";
        return nullptr;
    }
    plugin->m_menuText = TextOf(menu->szMenuName, PlugMenuBlock::kTextCapacity);
    plugin->m_itemText = TextOf(menu->szItemName, PlugMenuBlock::kTextCapacity);
    // A count of 5 becomes 1 and -1 becomes 0, which keeps kFirstItem to ItemCount() a valid
    // range.
    plugin->m_itemCount = std::clamp(menu->nItemCount, 0, 1);
    return plugin;
}

bool Plugin::IsItemAvailable(int item) const {
    std::int32_t number = item;
    std::int32_t available = 0;
    // The return value says whether the command was answered, the number whether the item is
    // available; a failed call counts as unavailable.
    return m_library.Call(kPlugCmdItemAvailable, &number, &available) == 0 && available != 0;
}

void Plugin::RunItem(int item) const {
    std::int32_t number = item;
    m_library.Call(kPlugCmdRunItem, &number);
}

void PluginSet::LoadFolder(const std::string& folder, std::vector<std::string>* problems) {
    std::error_code ec;
    std::vector<fs::path> libraries;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& path = it->path();
        if (path.extension() == ".so" && it->is_regular_file()) libraries.push_back(path);
    }
    if (ec) {
        problems->push_back("plug-in folder " + folder + ": " + ec.message());
        return;
    }
    // Directory iteration has no specified order; sorting fixes the load order, and with it which
    // plug-in Find meets first.
    std::sort(libraries.begin(), libraries.end());
    for (const fs::path& path : libraries) {
        if (IsHostLibrary(path.string())) continue;
        std::string why;
        if (auto plugin = Plugin::Open(path.string(), &why))
            m_plugins.push_back(std::move(plugin));
        else
            problems->push_back("skipped plug-in " + path.filename().string() + ": " + why);
    }
}

const Plugin* PluginSet::Find(const std::string& name) const {
    for (const auto& plugin : m_plugins)
        if (name.empty() ? plugin->ItemCount() > 0 : plugin->Name() == name) return plugin.get();
    return nullptr;
}

std::string WithoutAccelerator(const std::string& text) {
    std::string shown;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The character after '&' is copied without a test, so "&&" keeps one '&'; a final '&'
        // stays as it is.
        if (text[i] == '&' && i + 1 < text.size()) ++i;
        shown += text[i];
    }
    return shown;
}
