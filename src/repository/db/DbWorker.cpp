#include "repository/db/DbWorker.h"

DbWorker::DbWorker(QObject *parent)
    : QObject(parent)
    , m_context(new QObject)
{
    m_thread.setObjectName(QStringLiteral("database"));
    m_context->moveToThread(&m_thread);
    m_thread.start();
}

DbWorker::~DbWorker()
{
    // Quitting from inside the queue lets every job handed over before it finish first
    // (a bookmark written just before the window closed is not lost).
    post([] { QThread::currentThread()->quit(); });
    m_thread.wait();
    // Jobs handed over after that never run; deleting the context drops them, and their
    // futures end as cancelled.
    delete m_context;
}

void DbWorker::post(std::function<void()> task)
{
    QMetaObject::invokeMethod(m_context, std::move(task), Qt::QueuedConnection);
}
