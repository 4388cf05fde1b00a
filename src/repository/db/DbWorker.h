#pragma once

#include <QFuture>
#include <QObject>
#include <QPromise>
#include <QThread>

#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

// The one thread that owns every database connection. Stores are plain synchronous
// objects; state objects never call them on the UI thread but hand a job to run() and
// receive the result on their own thread with QFuture::then(context, ...):
//
//     m_db->run([repo = m_quranRepository] { return repo->getVerses(sura); })
//         .then(this, [this](const QList<Verse> &verses) { ... })
//         .onFailed(this, [this](const DatabaseError &e) { setError(e.message()); });
//
// Jobs run one after another in the order they were handed over, so each connection is
// used by one thread at a time and nothing needs a lock. A job captures its store by
// std::shared_ptr, so a store that its owner replaces lives until its last job is done.
// An exception thrown by a job (DatabaseError) reaches the future's onFailed handlers.
// Jobs already handed over when the worker is destroyed still run; the destructor
// waits for them.
class DbWorker : public QObject
{
    Q_OBJECT

public:
    explicit DbWorker(QObject *parent = nullptr);
    ~DbWorker() override;

    DbWorker(const DbWorker &) = delete;
    DbWorker &operator=(const DbWorker &) = delete;

    // Runs job on the worker thread; the future carries its result or its exception.
    // The job must be copyable (it travels as a std::function).
    template<class F> auto run(F &&job) -> QFuture<std::invoke_result_t<std::decay_t<F>>>
    {
        using R = std::invoke_result_t<std::decay_t<F>>;
        auto promise = std::make_shared<QPromise<R>>();
        QFuture<R> future = promise->future();
        promise->start();
        post([promise, job = std::forward<F>(job)]() mutable {
            try {
                if constexpr (std::is_void_v<R>)
                    job();
                else
                    promise->addResult(job());
            } catch (...) {
                promise->setException(std::current_exception());
            }
            promise->finish();
        });
        return future;
    }

    [[nodiscard]] QThread *workerThread() { return &m_thread; }
    [[nodiscard]] bool isWorkerThread() const { return QThread::currentThread() == &m_thread; }

private:
    void post(std::function<void()> task);

    QThread m_thread;
    QObject *m_context;
};
