#pragma once

#include "platform/system/UrlOpener.h"

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// The update page's one action: the application's download page of the deployment
// settings, opened in the browser when it can be.
class ForceUpdateState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(UrlOpener *urlOpener READ urlOpener WRITE setUrlOpener NOTIFY urlOpenerChanged)
    Q_PROPERTY(QString downloadPage READ downloadPage CONSTANT)

public:
    explicit ForceUpdateState(QObject *parent = nullptr);
    // A download page given, for tests and programs without a root.
    ForceUpdateState(const QString &downloadPage, QObject *parent);

    [[nodiscard]] UrlOpener *urlOpener() const { return m_urlOpener; }
    void setUrlOpener(UrlOpener *opener);
    [[nodiscard]] QString downloadPage() const;

    // Opens the download page; false (and "Could not launch <address>" in the log) when
    // there is none or it cannot be opened.
    Q_INVOKABLE bool openDownloadPage() const;

Q_SIGNALS:
    void urlOpenerChanged();

private:
    QPointer<UrlOpener> m_urlOpener;
    QString m_downloadPage;
    bool m_fromSettings = true;
};
