#pragma once
// The plug-ins of the host: every library of the plug-in folder that answers
// the host's commands. For each the host asks its name (command 1), its number
// (2) and its menu (11); it asks whether an item is available (21) just before
// running it (20).
#include <memory>
#include <string>
#include <vector>

#include "tarvo3/plugin_library.h"

class Plugin {
  public:
    // Loads the library at path and asks it for its name, number and menu;
    // null with the reason in *why when it is no plug-in.
    static std::unique_ptr<Plugin> Open(const std::string& path, std::string* why);

    const std::string& File() const { return m_file; }  // the library's file name
    const std::string& Name() const { return m_name; }
    int Number() const { return m_number; }
    const std::string& MenuText() const { return m_menuText; }  // as given, with its '&'
    const std::string& ItemText() const { return m_itemText; }
    // The items the menu offers: kFirstItem to ItemCount(). The menu block
    // holds the text of one item, so a plug-in offers at most one.
    static constexpr int kFirstItem = 1;
    int ItemCount() const { return m_itemCount; }

    bool IsItemAvailable(int item) const;  // command 21
    void RunItem(int item) const;          // command 20; returns when the item is done

  private:
    PluginLibrary m_library;
    std::string m_file;
    std::string m_name;
    int m_number = 0;
    std::string m_menuText;
    std::string m_itemText;
    int m_itemCount = 0;
};

class PluginSet {
  public:
    // Loads every plug-in library (*.so) of folder, in the order of their
    // names. Each one that is skipped (it does not load, has no entry or does
    // not answer) adds one line to *problems; so does a folder that cannot be read.
    void LoadFolder(const std::string& folder, std::vector<std::string>* problems);

    const std::vector<std::unique_ptr<Plugin>>& Plugins() const { return m_plugins; }
    // The plug-in of that name, or when name is empty the first one with an item.
    const Plugin* Find(const std::string& name) const;

  private:
    std::vector<std::unique_ptr<Plugin>> m_plugins;
};

// A menu text as shown: "&Modify" -> "Modify", "A && B" -> "A & B".
std::string WithoutAccelerator(const std::string& text);
