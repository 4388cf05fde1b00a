#pragma once

#include <QLatin1String>
#include <QString>

#include <initializer_list>
#include <utility>

// Interface texts for C++: the text of a key in the current interface language (through
// the installed translator, with English and then the key as fallbacks), its "{name}"
// placeholders filled as Localization::fill does.
namespace InterfaceText {

[[nodiscard]] QString get(const char *key, std::initializer_list<std::pair<QLatin1String, QString>> values = {});

} // namespace InterfaceText
