/*
 * Looks up texts by their English form in a table compiled into the program, and swaps Qt's own
 * translator to match the host's language. HostText reads the language at each call, so a change
 * shows at the next lookup. Qt's texts follow only when InstallQtTranslations is called again.
 */
#include "tarvo3/texts/host_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstring>
#include <map>
#include <string>

#include "kernel/host_settings.h"

namespace {

struct Translation {
    const char* english;
    const char* chinese;
};

// Simplified Chinese, UTF-8.
constexpr Translation kChinese[] = {
#include "tarvo3/texts/host_texts_zh_CN.inc"
};

// Compares the characters: equal texts may lie at different addresses.
struct Less {
    bool operator()(const char* a, const char* b) const { return std::strcmp(a, b) < 0; }
};

// Built at the first lookup and kept for the process. Of duplicate English texts the first entry
// wins.
const std::map<const char*, const char*, Less>& ChineseTable() {
    static const auto* table = [] {
        auto* map = new std::map<const char*, const char*, Less>;
        for (const Translation& t : kChinese) map->emplace(t.english, t.chinese);
        return map;
    }();
    return *table;
}

}  // namespace

QString HostText(const char* english) {
    if (HostSettings::Language() == "zh_CN") {
        const auto& table = ChineseTable();
        if (const auto it = table.find(english); it != table.end())
            return QString::fromUtf8(it->second);
    }
    return QString::fromUtf8(english);
}

bool InstallQtTranslations() {
    if (!QCoreApplication::instance()) return false;
    // Kept for the process: the application holds only a pointer.
    static auto* translator = new QTranslator;
    // Removed before the early returns, so that no earlier language stays installed after them.
    QCoreApplication::removeTranslator(translator);
    const std::string language = HostSettings::Language();
    if (language == HostSettings::kDefaultLanguage) return false;
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!translator->load(QStringLiteral("qtbase_") + QString::fromStdString(language), folder))
        return false;
    return QCoreApplication::installTranslator(translator);
}
