#pragma once

#include <QString>

#include <initializer_list>
#include <utility>

// Interface texts for C++: the text of a key in the current interface language (through
// the installed translator, with English and then the key as fallbacks), with each
// "{name}" placeholder replaced by its value.
namespace InterfaceText {

[[nodiscard]] QString get(const char *key, std::initializer_list<std::pair<QString, QString>> values = {});

} // namespace InterfaceText
