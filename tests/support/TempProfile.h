#pragma once

#include "platform/system/AssetLocator.h"
#include "platform/system/FileUtil.h"

#include <QTemporaryDir>

// A fresh application-support directory for one test; restored when it goes away.
class TempProfile
{
public:
    TempProfile() { FileUtil::setAppSupportDirOverride(m_dir.path()); }
    ~TempProfile() { FileUtil::setAppSupportDirOverride(QString()); }

    TempProfile(const TempProfile &) = delete;
    TempProfile &operator=(const TempProfile &) = delete;

    [[nodiscard]] QString path() const { return m_dir.path(); }
    [[nodiscard]] QString filePath(const QString &name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
};
