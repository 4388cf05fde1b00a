/*
 * Feeds each file's bare name and then its bytes into one SHA-256, in list order, so renaming or
 * reordering inputs changes the digest.
 */
#include "InputFingerprint.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

QByteArray InputFingerprint::of(const QStringList &files)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const QString &path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        hash.addData(QFileInfo(path).fileName().toUtf8());
        if (!hash.addData(&file))
            return {};
    }
    return hash.result().toHex();
}
