#pragma once

#include "platform/system/QmlSingleton.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// Opens the secondary screens as full pages on top of the current one. Screens ask for
// a page here; the application frame owns the page stack and performs the push, so any
// view (or C++ object) can navigate without holding a reference to the frame.
class Routes : public QObject, public QmlSingleton<Routes>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // The reading views, by their address in the views module.
    static constexpr const char *kVerseListUrl = "qrc:/Quran/Ui/pages/reading/SuraReadingView.qml";
    static constexpr const char *kPageViewUrl = "qrc:/Quran/Ui/pages/reading/PageReadingView.qml";
    static constexpr const char *kSettingsUrl = "qrc:/Quran/Ui/pages/settings/SettingsPage.qml";

    explicit Routes(QObject *parent);
    ~Routes() override;

    // The instance the root made, else one owned by the engine (view tests).
    static Routes *create(QQmlEngine *engine, QJSEngine *);

    // screen: a Component or the address of a QML file; the previous page keeps its state.
    Q_INVOKABLE void openRoute(const QVariant &screen, const QVariantMap &properties = {}, const QString &name = {});
    Q_INVOKABLE void pushSettingsPage();
    // The verse list at a sura and ayah, both from 0.
    Q_INVOKABLE void openVerseList(int suraIndex, int ayahIndex, const QString &searchText = {});
    // The mushaf page view at a page index (page − 1).
    Q_INVOKABLE void openPage(int pageIndex);
    // Closes the page on top.
    Q_INVOKABLE void back();

Q_SIGNALS:
    void routeRequested(const QVariant &screen, const QVariantMap &properties, const QString &name);
    void backRequested();
};
