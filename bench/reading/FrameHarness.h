#pragma once

// Shared by the frame harnesses of the reading views: the app's state objects over a
// temporary profile, and watches for UI-thread stalls and per-frame work.

#include "model/QuranScript.h"
#include "provider/content/DataProvider.h"
#include "provider/reading/ScrollProvider.h"
#include "provider/settings/UserDataProvider.h"
#include "provider/shell/AppServices.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

class QQuickItem;
class QQuickWindow;

// Resident-set figures of this process from /proc, in kB (0 where there is none).
qint64 statusKb(const char *field);
double percentile(std::vector<double> values, double p);
// Runs the event loop until done() or the timeout.
void waitUntil(const std::function<bool()> &done, int timeoutMs);
// Prints p50/p95/max of values and how many are over a bound.
void printSpread(const char *what, const std::vector<double> &values, double over);
// Runs auto-scroll on the list shown at each speed step from its top, for up to
// runMs or until it reaches the bottom, and prints the per-frame work, the gaps
// between frames (from the first tick on) and the longest UI-thread stall.
void measureAutoScroll(QQuickWindow *window, ScrollProvider &scroll, std::initializer_list<int> speeds, int runMs);

struct Shown {
    double firstFrameMs = 0;
    double longestStallMs = 0;
};
// Runs start, then waits for the first swapped frame on which shown() holds: the time
// to it and the longest UI-thread stall meanwhile (and for a short settle after).
Shown measureFirstFrame(QQuickWindow *window, const std::function<void()> &start, const std::function<bool()> &shown);

// Measures the longest time the UI thread did not get back to its event loop.
class StallWatch : public QObject
{
public:
    StallWatch();
    void start();
    double stopMs();

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_longest = 0;
};

// Per-frame work (the window's update request → frame swapped) and the gaps between
// swapped frames.
class FrameWatch : public QObject
{
public:
    explicit FrameWatch(QQuickWindow *window);
    void reset();
    [[nodiscard]] const std::vector<double> &frames() const { return m_frames; }
    [[nodiscard]] const std::vector<double> &intervals() const { return m_intervals; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QQuickWindow *m_window;
    QElapsedTimer m_clock;
    qint64 m_frameStart = -1;
    qint64 m_lastSwap = -1;
    std::vector<double> m_frames;
    std::vector<double> m_intervals;
};

// Scrolls a list step pixels a frame from where it stands, for frameCount frames or to
// its end, and prints as "what": the frames, the per-frame work (p50/p95/max, frames
// over 16.7 ms) and the longest UI-thread stall.
void printListScroll(const char *what, QQuickWindow *window, QQuickItem *list, int frameCount, int step);

// The state objects the reading views bind to, set up as the app does, over a
// temporary profile.
class ReadingSession
{
public:
    struct Options {
        int translations = 1; // 1 or 2
        bool glosses = true;
        bool tajweed = true;
        QuranScript script = QuranScript::uthmani;
    };

    explicit ReadingSession(const Options &options);
    ~ReadingSession();

    QTemporaryDir profile;
    std::unique_ptr<AppServices> services;
};
