/*
 * Holds the current language and its table in one process-wide State. Current loads the default
 * table on first use, unless an explicit Load has already succeeded.
 */
#include "kernel/texts.h"

#include "kernel/host_settings.h"

namespace texts {
namespace {

struct State {
    std::string language = HostSettings::kDefaultLanguage;
    TextTable table;
    bool tried = false;  // a missing default table is not looked for again
};

State& Texts() {
    static State state;
    return state;
}

}  // namespace

bool Load(const std::string& language, std::string* error) {
    // Filled apart from the state, so a failed load leaves the current language and table
    // untouched.
    TextTable table;
    if (language.empty() || language.find('/') != std::string::npos ||
        !table.Load(HostSettings::TextsFolder() + "/" + language + ".txt", error)) {
        if (error && error->empty()) *error = "no language table named \"" + language + "\"";
        return false;
    }
    State& state = Texts();
    state.language = language;
    state.table = std::move(table);
    state.tried = true;
    return true;
}

const std::string& CurrentLanguage() {
    return Texts().language;
}

const TextTable& Current() {
    State& state = Texts();
    if (!state.tried) {
        // Set before the call because Load sets it only on success; otherwise a missing table
        // would be searched for on each lookup.
        state.tried = true;
        std::string ignored;
        Load(state.language, &ignored);
    }
    return state.table;
}

}  // namespace texts
