#pragma once

#include "model/Corpus.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

// The words of one lemma among the words of a root (or of a lemma itself), in the order
// they were read.
class UniqueLemma
{
    Q_GADGET
    QML_VALUE_TYPE(uniqueLemma)
    Q_PROPERTY(QString lemma MEMBER lemma)
    Q_PROPERTY(QList<Corpus> rows MEMBER rows)
    Q_PROPERTY(int total READ total)

public:
    UniqueLemma() = default;
    explicit UniqueLemma(const QString &lemma, const QList<Corpus> &rows = {})
        : lemma(lemma)
        , rows(rows)
    { }

    [[nodiscard]] int total() const { return int(rows.size()); }
    // "Lemma <lemma> Total: <rows>".
    [[nodiscard]] QString toString() const
    {
        return QStringLiteral("Lemma ") + lemma + QStringLiteral(" Total: ") + QString::number(rows.size());
    }

    friend bool operator==(const UniqueLemma &, const UniqueLemma &) = default;

    QString lemma;
    QList<Corpus> rows;
};
