#pragma once

#include <QJSEngine>
#include <QtGlobal>

class QQmlEngine;

// The one instance of a state object that QML sees. The root makes the object and hands
// it over with setQmlInstance(); QML's singleton factory (create) returns it and leaves
// it in C++ ownership. An instance that is destroyed is forgotten, so a later engine
// (view tests make several) never reaches a dangling object.
//
//     class ThemeProvider : public QObject, public QmlSingleton<ThemeProvider>
//     { Q_OBJECT QML_ELEMENT QML_SINGLETON ... };
//
// A class whose views must also work without the root's instance declares its own
// create() and asks qmlInstance() first.
template<typename T> class QmlSingleton
{
public:
    static T *create(QQmlEngine *, QJSEngine *)
    {
        Q_ASSERT_X(s_instance, "QmlSingleton::create", "the root hands over the instance before QML asks");
        return qmlInstance();
    }

    static void setQmlInstance(T *instance)
    {
        s_instance = instance;
        s_holder = instance;
    }

    // The instance handed over, in C++ ownership; null when there is none.
    [[nodiscard]] static T *qmlInstance()
    {
        if (s_instance)
            QJSEngine::setObjectOwnership(s_instance, QJSEngine::CppOwnership);
        return s_instance;
    }

protected:
    QmlSingleton() = default;
    ~QmlSingleton()
    {
        if (s_holder == this) {
            s_instance = nullptr;
            s_holder = nullptr;
        }
    }

private:
    static inline T *s_instance = nullptr;
    // The same object seen as this base, to recognise it while it is destroyed.
    static inline const QmlSingleton *s_holder = nullptr;
};
