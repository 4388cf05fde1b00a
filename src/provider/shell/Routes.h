#pragma once

#include "platform/system/QmlSingleton.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// Opens the secondary screens as full pages on top of the current one. Screens ask for
// a page here by its name; the application frame owns the page stack and performs the
// push, so any view (or C++ object) can navigate without holding a reference to the
// frame. Which file shows a name is declared by the views module (declare()), so the
// core never names a view's file.
class Routes : public QObject, public QmlSingleton<Routes>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // The names of the screens the core opens.
    static constexpr const char *kVerseList = "verseList";
    static constexpr const char *kPageView = "pageView";
    static constexpr const char *kSettings = "settings";

    // No default argument: a default constructor would make QML build its own instance
    // instead of asking create() for the root's.
    explicit Routes(QObject *parent);
    ~Routes() override;

    // The instance the root made, else one owned by the engine (view tests).
    static Routes *create(QQmlEngine *engine, QJSEngine *);

    // Where the screen of a name lives; declared again, the last address wins.
    void declare(const QString &name, const QUrl &screen);
    // The declared address of a name; empty when none was declared.
    [[nodiscard]] Q_INVOKABLE QUrl screen(const QString &name) const { return m_screens.value(name); }
    [[nodiscard]] bool hasScreen(const QString &name) const { return m_screens.contains(name); }

    // screen: a Component or the address of a QML file; the previous page keeps its state.
    Q_INVOKABLE void openRoute(const QVariant &screen, const QVariantMap &properties = {}, const QString &name = {});
    // Opens the screen declared for name; nothing (and a warning) when none was.
    Q_INVOKABLE bool openNamed(const QString &name, const QVariantMap &properties = {});
    Q_INVOKABLE void pushSettingsPage();
    // The verse list at a sura and ayah, both from 0.
    Q_INVOKABLE void openVerseList(int suraIndex, int ayahIndex, const QString &searchText = {});
    // The mushaf page view at a page index (page − 1).
    Q_INVOKABLE void openPage(int pageIndex);
    // Closes the page on top.
    Q_INVOKABLE void back();
    // The search dialog over whatever is on show (the frame opens it).
    Q_INVOKABLE void openSearch() { Q_EMIT searchRequested(); }
    // The word sheet of a verse's word (from 1) over whatever is on show; words are the
    // verse's words as the caller shows them.
    Q_INVOKABLE void openWordStudy(int sura, int ayah, int word, const QStringList &words)
    {
        Q_EMIT wordStudyRequested(sura, ayah, word, words);
    }

    // The sheet that puts a verse into folders, over whatever is on show; mode is the view
    // the verse is seen in (1 the verse list, 2 the page view).
    Q_INVOKABLE void openBookmarks(int sura, int ayah, int mode) { Q_EMIT bookmarksRequested(sura, ayah, mode); }

Q_SIGNALS:
    void routeRequested(const QVariant &screen, const QVariantMap &properties, const QString &name);
    void backRequested();
    void searchRequested();
    void wordStudyRequested(int sura, int ayah, int word, const QStringList &words);
    void bookmarksRequested(int sura, int ayah, int mode);
    void screensChanged();

private:
    QHash<QString, QUrl> m_screens;
};
