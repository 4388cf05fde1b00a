/*
 * Both calls first check that the application object is a QGuiApplication, which the clipboard
 * needs; without one setText() returns false and text() an empty string.
 */
#include "platform/system/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

bool Clipboard::setText(const QString &text)
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return false;
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return false;
    clipboard->setText(text);
    return true;
}

QString Clipboard::text()
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return {};
    QClipboard *clipboard = QGuiApplication::clipboard();
    return clipboard ? clipboard->text() : QString();
}
