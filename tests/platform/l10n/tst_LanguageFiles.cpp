// Every interface language says everything English says: each .arb file of the 22
// languages has every key of en.arb, no empty text, and the same placeholders (a "{count}"
// lost or misspelt would show as a raw brace or drop the number).
#include "platform/l10n/Localization.h"

#include "support/BuiltAssets.h"
#include "support/PrintQString.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// A missing file, malformed JSON and a top level that is not an object all give an empty object,
// which the test rejects.
QJsonObject readArb(const QString &code)
{
    QFile file(builtAssetPath(u"l10n/"_s + code + u".arb"_s));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

QStringList placeholders(const QString &text)
{
    // Matches names only: "{count}" is found, "{0}" and "{ count }" are not.
    static const QRegularExpression pattern(u"\\{[A-Za-z_][A-Za-z0-9_]*\\}"_s);
    QStringList found;
    for (auto it = pattern.globalMatch(text); it.hasNext();)
        found.append(it.next().captured(0));
    // Sorting lets a translation reorder its placeholders. Repeats are kept, so "{page}{page}"
    // differs from "{page}".
    found.sort();
    return found;
}

class LanguageFile : public ::testing::TestWithParam<QString>
{
};
} // namespace

// Problems are gathered into lists first, so one run names every bad key of a language instead of
// stopping at the first.
TEST_P(LanguageFile, HasEveryKeyOfEnglishWithItsPlaceholders)
{
    const QJsonObject english = readArb(u"en"_s);
    // With no English keys the loop below would have nothing to check and pass.
    ASSERT_FALSE(english.isEmpty());
    const QJsonObject language = readArb(GetParam());
    ASSERT_FALSE(language.isEmpty()) << "no readable " << GetParam().toStdString() << ".arb";
    QStringList missing;
    QStringList broken;
    QStringList empty;
    for (auto it = english.begin(); it != english.end(); ++it) {
        if (!language.contains(it.key())) {
            missing.append(it.key());
            continue;
        }
        // A value that is not a string becomes an empty string here and is reported as empty.
        const QString text = language.value(it.key()).toString();
        if (text.trimmed().isEmpty())
            empty.append(it.key());
        else if (placeholders(text) != placeholders(it.value().toString()))
            broken.append(it.key());
    }
    QStringList extra;
    // The other direction finds keys that English lacks, such as one left behind after a rename.
    for (auto it = language.begin(); it != language.end(); ++it) {
        if (!english.contains(it.key()))
            extra.append(it.key());
    }
    EXPECT_TRUE(missing.isEmpty()) << "missing: " << missing.join(u", "_s).toStdString();
    EXPECT_TRUE(broken.isEmpty()) << "placeholders differ: " << broken.join(u", "_s).toStdString();
    EXPECT_TRUE(empty.isEmpty()) << "empty: " << empty.join(u", "_s).toStdString();
    EXPECT_TRUE(extra.isEmpty()) << "not in English: " << extra.join(u", "_s).toStdString();
}

// The language code becomes part of the test name, where GoogleTest accepts only letters, digits
// and underscores; a code with a hyphen would need converting.
INSTANTIATE_TEST_SUITE_P(Interface, LanguageFile, ::testing::ValuesIn(Localization::supportedLanguages()),
                         [](const ::testing::TestParamInfo<QString> &info) { return info.param.toStdString(); });
