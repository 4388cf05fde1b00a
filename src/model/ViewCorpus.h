#pragma once

#include "model/Corpus.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQmlIntegration/qqmlintegration.h>

// A corpus word as the word study shows it: one entry per segment in the four lists
// (text, label key, colour, tag, all of the same length), then the root and the lemma.
// A tag outside the table has an empty label key; the view shows the tag itself then.
class ViewCorpus
{
    Q_GADGET
    QML_VALUE_TYPE(viewCorpus)
    Q_PROPERTY(QStringList texts MEMBER texts)
    Q_PROPERTY(QStringList labelKeys MEMBER labelKeys)
    Q_PROPERTY(QList<QColor> colors MEMBER colors)
    Q_PROPERTY(QStringList tags MEMBER tags)
    Q_PROPERTY(QString root MEMBER root)
    Q_PROPERTY(QString lemma MEMBER lemma)
    Q_PROPERTY(bool hasRoot READ hasRoot)
    Q_PROPERTY(QString rootOrLemma READ rootOrLemma)

public:
    // Segments 1..count, at most five. A segment whose text is absent (the elided yā'
    // of "my" is stored empty, a damaged row may have none) shows as empty text.
    [[nodiscard]] static ViewCorpus generate(const Corpus &corpus);

    [[nodiscard]] bool hasRoot() const { return !root.isEmpty(); }
    [[nodiscard]] QString rootOrLemma() const { return hasRoot() ? root : lemma; }

    QStringList texts;
    QStringList labelKeys;
    QList<QColor> colors;
    QStringList tags;
    QString root;
    QString lemma;
};
