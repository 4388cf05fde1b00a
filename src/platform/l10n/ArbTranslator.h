#pragma once

#include <QTranslator>

class Localization;

// Lets views write qsTr("key") and get the interface text; a language change then
// only needs the engine's retranslate().
class ArbTranslator : public QTranslator
{
    Q_OBJECT

public:
    explicit ArbTranslator(const Localization *localization, QObject *parent = nullptr);

    [[nodiscard]] bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *disambiguation = nullptr,
                      int n = -1) const override;

private:
    const Localization *m_localization;
};
