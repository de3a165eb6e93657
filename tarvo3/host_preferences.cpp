/*
 * Keeps the host's preferences in a QSettings store and makes them the kernel's. A run reads them,
 * lays the command line's values over them with WithOverrides, and passes both to
 * ApplyPreferences, which needs the command line again to tell where a bad value came from. One
 * given on the command line is an error; one from the store becomes a warning and a fallback, so
 * an old settings file cannot keep the host from starting. Folders are turned absolute on the way.
 */
#include "tarvo3/host_preferences.h"

#include <QSettings>
#include <filesystem>
#include <memory>

#include "kernel/host_settings.h"
#include "tarvo3/plugin_library.h"

namespace {

constexpr char kOrganisation[] = "Tarvo";
constexpr char kApplication[] = "tarvo3";

// A named file is read and written in INI format on all platforms; without one, QSettings picks
// the user's usual place for these two names. Each call opens the store anew.
std::unique_ptr<QSettings> Open(const std::optional<std::string>& file) {
    if (file)
        return std::make_unique<QSettings>(QString::fromStdString(*file), QSettings::IniFormat);
    return std::make_unique<QSettings>(kOrganisation, kApplication);
}

// Folders are kept absolute: the plug-in changes the current directory while
// its file dialog is open.
std::string Absolute(const std::string& folder) {
    // Empty means "use the default" and has to stay empty; resolved, it would become a path and
    // lose that meaning.
    if (folder.empty()) return folder;
    std::error_code ec;
    const auto absolute = std::filesystem::absolute(folder, ec);
    // The clean-up works on the text alone, so the folder need not exist: "fonts/../zsf" seen from
    // /work becomes /work/zsf. If the current directory cannot be found, the folder is returned as
    // given.
    return ec ? folder : absolute.lexically_normal().string();
}

// Why folder cannot be the font folder (it is missing, or no folder); empty
// when it can, or when it is empty (the default, made when needed).
std::string MissingFolderProblem(const std::string& folder) {
    if (folder.empty()) return {};
    std::error_code ec;
    const auto status = std::filesystem::status(folder, ec);
    // Tested by type and before ec, because a missing path may set ec as well. Any other failure
    // to look at the folder is not reported as a problem.
    if (status.type() == std::filesystem::file_type::not_found) return folder + " does not exist";
    if (!ec && status.type() != std::filesystem::file_type::directory)
        return folder + " is not a folder";
    return {};
}

}  // namespace

PreferenceStore::PreferenceStore(std::optional<std::string> file) : m_file(std::move(file)) {}

std::string PreferenceStore::Location() const {
    return Open(m_file)->fileName().toStdString();
}

// Settings that are not in the store keep the defaults of HostPreferences, so a new or partial
// store is no error. The caller must pass a warnings list, as it is used unchecked.
HostPreferences PreferenceStore::Read(std::vector<std::string>* warnings) const {
    const auto settings = Open(m_file);
    HostPreferences preferences;
    if (settings->status() != QSettings::NoError) {
        warnings->push_back("settings " + Location() + " cannot be read; defaults are used");
        return preferences;
    }
    if (settings->contains("language"))
        preferences.language = settings->value("language").toString().toStdString();
    if (settings->contains("fontFolder"))
        preferences.fontFolder = settings->value("fontFolder").toString().toStdString();
    if (settings->contains("pluginFolder"))
        preferences.pluginFolder = settings->value("pluginFolder").toString().toStdString();
    if (settings->contains("codePage")) {
        bool ok = false;
        const int codePage = settings->value("codePage").toInt(&ok);
        // Both tests are needed: text such as "abc" fails the conversion, while "0" converts but
        // is no usable number. Either way the default stays and is named in the warning.
        if (ok && codePage > 0)
            preferences.codePage = codePage;
        else
            warnings->push_back("settings " + Location() + ": codePage \"" +
                                settings->value("codePage").toString().toStdString() +
                                "\" is no code page number; " +
                                std::to_string(preferences.codePage) + " is used");
    }
    return preferences;
}

bool PreferenceStore::Write(const HostPreferences& preferences, std::string* error) const {
    const auto settings = Open(m_file);
    settings->setValue("language", QString::fromStdString(preferences.language));
    settings->setValue("fontFolder", QString::fromStdString(preferences.fontFolder));
    settings->setValue("codePage", preferences.codePage);
    settings->setValue("pluginFolder", QString::fromStdString(preferences.pluginFolder));
    // setValue may just keep the values in memory; sync writes them out, and only then does status
    // tell whether that worked.
    settings->sync();
    if (settings->status() != QSettings::NoError) {
        *error = "the settings could not be stored in " + Location();
        return false;
    }
    return true;
}

HostPreferences WithOverrides(HostPreferences preferences, const CommandLine& line) {
    if (line.language) preferences.language = *line.language;
    // Resolved at once against the directory the host was started in, so that a stored folder
    // means the same place in a later run started elsewhere.
    if (line.fontFolder) preferences.fontFolder = Absolute(*line.fontFolder);
    if (line.codePage) preferences.codePage = *line.codePage;
    if (line.pluginFolder) preferences.pluginFolder = Absolute(*line.pluginFolder);
    return preferences;
}

// Applies language, code page and font folder in that order and stops at the first one refused, so
// earlier ones are already in force when it returns false. The preferences themselves are not
// changed by a fallback.
bool ApplyPreferences(const HostPreferences& preferences, const CommandLine& line,
                      std::vector<std::string>* warnings, std::string* error) {
    std::string why;
    if (!HostSettings::SetLanguage(preferences.language, &why)) {
        std::string text =
            "language \"" + preferences.language + "\" cannot be used (" + why + "); the host has";
        for (const std::string& language : HostSettings::Languages()) text += " " + language;
        // A language in line means the refused value came from there, since WithOverrides let it
        // replace the stored one. The same test is made for the code page and the folder.
        if (line.language) {
            *error = text;
            return false;
        }
        warnings->push_back(text + "; " + HostSettings::kDefaultLanguage + " is used");
        HostSettings::SetLanguage(HostSettings::kDefaultLanguage);
    }
    if (!HostSettings::SetCodePage(preferences.codePage)) {
        const std::string text =
            "code page " + std::to_string(preferences.codePage) + " cannot be converted here";
        if (line.codePage) {
            *error = text;
            return false;
        }
        // Nothing is set in this case: the kernel keeps the code page it had, and the warning
        // names that one.
        warnings->push_back(text + "; " + std::to_string(HostSettings::CodePage()) + " is used");
    }
    // Stored folders may be relative when the file was edited by hand, so they are resolved here
    // too, before the check.
    const std::string fontFolder = Absolute(preferences.fontFolder);
    if (const std::string missing = MissingFolderProblem(fontFolder); !missing.empty()) {
        if (line.fontFolder) {
            *error = "--font-folder: " + missing + "; create it first or name an existing folder";
            return false;
        }
        warnings->push_back("the settings' font folder " + missing + "; the default " +
                            HostSettings::DefaultFontFolder() + " is used");
        HostSettings::SetFontFolder("");
        // Returns here so that the missing folder is not handed to the kernel below.
        return true;
    }
    HostSettings::SetFontFolder(fontFolder);
    return true;
}

// Without a setting, plug-ins are looked for in the program's own folder, not in the current
// directory.
std::string PluginFolderOf(const HostPreferences& preferences) {
    return preferences.pluginFolder.empty() ? ProgramFolder() : Absolute(preferences.pluginFolder);
}
