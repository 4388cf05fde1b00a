#pragma once

#include "platform/system/QmlSingleton.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// Tells the reader, once per run, that the settings are not being kept: the preference
// file could not be written (or could not be read, so this run leaves it alone). The
// root hands it the store's failures; the frame shows `notice` when it is set and says
// so with noticeShown(). Every failure is also in the log; only the first reaches the
// screen, since a disk that refused one write refuses the next too.
class SettingsSaveNotice : public QObject, public QmlSingleton<SettingsSaveNotice>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The words to show now; empty when there is nothing (left) to show.
    Q_PROPERTY(QString notice READ notice NOTIFY noticeChanged)

public:
    explicit SettingsSaveNotice(QObject *parent = nullptr);
    ~SettingsSaveNotice() override;

    [[nodiscard]] QString notice() const { return m_notice; }
    // Whether a failure has been reported in this run (shown or not).
    [[nodiscard]] bool reported() const { return m_reported; }

    // The view has shown the notice; later failures stay in the log only.
    Q_INVOKABLE void noticeShown();

public Q_SLOTS:
    // A write of the settings failed for reason (the system's words).
    void report(const QString &reason);

Q_SIGNALS:
    void noticeChanged();

private:
    QString m_notice;
    bool m_reported = false;
};
