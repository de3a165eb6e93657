#pragma once
// The host's settings: language, font folder, ANSI code page and plug-in
// folder. They are kept with QSettings (the user's file is
// ~/.config/Tarvo/tarvo3.conf, or $XDG_CONFIG_HOME/Tarvo/tarvo3.conf); the
// command line overrides them for one run, and --save-settings stores them.
#include <optional>
#include <string>
#include <vector>

#include "tarvo3/command_line.h"

struct HostPreferences {
    std::string language = "en";
    std::string fontFolder;  // empty: the kernel's default folder
    int codePage = 936;
    std::string pluginFolder;  // empty: the program's folder
};

class PreferenceStore {
  public:
    // The user's settings, or those of file (INI format) when given.
    explicit PreferenceStore(std::optional<std::string> file);

    // The stored settings; a stored value that is not usable adds a line to
    // *warnings and leaves the default in place.
    HostPreferences Read(std::vector<std::string>* warnings) const;
    // False with the reason in *error when the settings could not be stored.
    bool Write(const HostPreferences& preferences, std::string* error) const;

    std::string Location() const;

  private:
    std::optional<std::string> m_file;
};

// The settings with the command line's overrides put in.
HostPreferences WithOverrides(HostPreferences preferences, const CommandLine& line);

// Makes the settings the kernel's (language, font folder, code page). A value
// that cannot be used is an error when the command line gave it (false, with
// the reason in *error); a stored one adds a warning and the default is used.
bool ApplyPreferences(const HostPreferences& preferences, const CommandLine& line,
                      std::vector<std::string>* warnings, std::string* error);

// The plug-in folder the settings name.
std::string PluginFolderOf(const HostPreferences& preferences);
