#pragma once

#include <QFile>
#include <QMutex>
#include <QString>

#include <memory>

// A numbered diagnostic log, "log.txt" in the directory it is given (beside the
// executable for the application, which makes one in main), replaced on every run.
// It never fails its caller: when the file cannot be made, the message is dropped
// and the creation is tried again on the next message. Besides the lines the stores
// write, it receives the process's warnings and errors (FileLogMessageHandler).
class FileLogger
{
public:
    explicit FileLogger(const QString &directory);
    ~FileLogger();

    FileLogger(const FileLogger &) = delete;
    FileLogger &operator=(const FileLogger &) = delete;

    void println(const QString &message);

    [[nodiscard]] bool created() const { return m_created; }
    [[nodiscard]] QString filePath() const;

private:
    bool create();

    // Lines may come from the database thread as well as the UI thread.
    QMutex m_mutex;
    QString m_directory;
    std::unique_ptr<QFile> m_file;
    bool m_created = false;
    int m_counter = 0;
};
