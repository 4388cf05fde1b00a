#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class DownloadTask;

// The observable progress of a set of downloads, such as the files of one recitation.
// Progress is by bytes once every size is known, else by the share of downloads that have
// ended (with the running ones' own progress as fractions, so it moves between two ends);
// it never goes back, so a bar bound to it does not jump. A missing task (nullptr,
// or one deleted since) counts as ended.
class DownloadBatch : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Batches come from the download manager")
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(bool finished READ isFinished NOTIFY finishedChanged)

public:
    explicit DownloadBatch(const QList<DownloadTask *> &tasks, QObject *parent = nullptr);

    // 0..1.
    [[nodiscard]] double progress() const { return m_progress; }
    // Every download has ended (completed, failed or cancelled).
    [[nodiscard]] bool isFinished() const { return m_finished; }
    [[nodiscard]] QList<DownloadTask *> tasks() const;

Q_SIGNALS:
    void progressChanged();
    void finishedChanged();

private:
    void update();

    QList<QPointer<DownloadTask>> m_tasks;
    double m_progress = 0;
    bool m_finished = false;
};
