#pragma once

#include "platform/system/LaunchRequest.h"
#include "platform/system/QmlSingleton.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// Where the reader is asked to open, for the application frame: at start-up what the
// command line asks ("--sura N" with "--ayah M" and "--search TEXT" goes straight to the
// verse list of sura N, "--page N" to the mushaf page view at page N), and later what
// another start on the same profile hands over (openRequested). A deep link for scripts,
// screenshots and debugging; without one the app starts at home.
class LaunchOptions : public QObject, public QmlSingleton<LaunchOptions>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int sura READ sura NOTIFY openRequested)
    Q_PROPERTY(int ayah READ ayah NOTIFY openRequested)
    Q_PROPERTY(QString searchText READ searchText NOTIFY openRequested)
    Q_PROPERTY(bool opensSura READ opensSura NOTIFY openRequested)
    // 1-based page of the script in force, 0 for none; the page view clamps it.
    Q_PROPERTY(int page READ page NOTIFY openRequested)
    // "--tajweed": turn tajweed colours on (the setting is not kept between runs).
    Q_PROPERTY(bool tajweed READ tajweed NOTIFY openRequested)

public:
    // No default arguments: a default constructor would make QML build its own instance
    // instead of asking create() for the app's.
    LaunchOptions(const LaunchRequest &request, QObject *parent);

    static LaunchOptions *create(QQmlEngine *engine, QJSEngine *);

    [[nodiscard]] const LaunchRequest &request() const { return m_request; }
    [[nodiscard]] int sura() const { return m_request.sura(); }
    [[nodiscard]] int ayah() const { return m_request.ayah(); }
    [[nodiscard]] QString searchText() const { return m_request.searchText(); }
    [[nodiscard]] bool opensSura() const { return m_request.opensSura(); }
    [[nodiscard]] bool tajweed() const { return m_request.tajweed(); }
    [[nodiscard]] int page() const { return m_request.page(); }

    // A request made while the app runs; the frame opens it as it opened the first.
    // Asked twice for the same place, it opens it twice.
    void open(const LaunchRequest &request);

Q_SIGNALS:
    void openRequested();

private:
    LaunchRequest m_request;
};
