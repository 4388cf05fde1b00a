#pragma once

#include "platform/system/QmlSingleton.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <algorithm>

class QQmlEngine;
class QJSEngine;

// Where the command line asks the reader to open: "--sura N" (with "--ayah M" and
// "--search TEXT") goes straight to the verse list of sura N, "--page N" to the mushaf
// page view at page N. A deep link for scripts, screenshots and debugging; without it
// the app starts at home.
class LaunchOptions : public QObject, public QmlSingleton<LaunchOptions>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int sura READ sura CONSTANT)
    Q_PROPERTY(int ayah READ ayah CONSTANT)
    Q_PROPERTY(QString searchText READ searchText CONSTANT)
    Q_PROPERTY(bool opensSura READ opensSura CONSTANT)
    // 1-based page of the script in force, 0 for none; the page view clamps it.
    Q_PROPERTY(int page READ page CONSTANT)
    // "--tajweed": start with tajweed colours on (the setting is not kept between runs).
    Q_PROPERTY(bool tajweed READ tajweed CONSTANT)

public:
    // sura and ayah are 1-based; values outside the text open nothing (sura) or the
    // first verse (ayah).
    LaunchOptions(int sura, int ayah, const QString &searchText, bool tajweed = false, QObject *parent = nullptr);

    static LaunchOptions *create(QQmlEngine *engine, QJSEngine *);

    [[nodiscard]] int sura() const { return m_sura; }
    [[nodiscard]] int ayah() const { return m_ayah; }
    [[nodiscard]] QString searchText() const { return m_searchText; }
    [[nodiscard]] bool opensSura() const { return m_sura > 0; }
    [[nodiscard]] bool tajweed() const { return m_tajweed; }
    [[nodiscard]] int page() const { return m_page; }
    // Set before the views load.
    void setPage(int page) { m_page = std::max(page, 0); }

private:
    int m_sura;
    int m_ayah;
    QString m_searchText;
    bool m_tajweed;
    int m_page = 0;
};
