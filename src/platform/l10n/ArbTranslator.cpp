#include "platform/l10n/ArbTranslator.h"

#include "platform/l10n/Localization.h"

ArbTranslator::ArbTranslator(const Localization *localization, QObject *parent)
    : QTranslator(parent)
    , m_localization(localization)
{ }

QString ArbTranslator::translate(const char *, const char *sourceText, const char *, int) const
{
    if (!sourceText)
        return {};
    // A null answer makes Qt show the source text, which is the key itself.
    return m_localization->lookup(QString::fromUtf8(sourceText));
}
