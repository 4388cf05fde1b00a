#pragma once

#include <QLatin1String>
#include <QList>
#include <QString>

#include <initializer_list>
#include <utility>

// Interface texts for C++: the text of a key in the current interface language (through
// the installed translator, with English and then the key as fallbacks), its "{name}"
// placeholders filled as Localization::fill does.
namespace InterfaceText {

[[nodiscard]] QString get(const char *key, std::initializer_list<std::pair<QLatin1String, QString>> values = {});
[[nodiscard]] QString get(const char *key, const QList<std::pair<QLatin1String, QString>> &values);

// A text to put in words later, on the thread whose translator knows the interface
// language (work done on another thread hands these back).
struct Message {
    const char *key = nullptr;
    QList<std::pair<QLatin1String, QString>> values;

    [[nodiscard]] bool isEmpty() const { return key == nullptr; }
    [[nodiscard]] QString text() const { return key ? get(key, values) : QString(); }
};

} // namespace InterfaceText
