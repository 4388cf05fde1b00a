#pragma once

#include "audio/AudioProvider.h"
#include "provider/reading/ScrollProvider.h"
#include "provider/reading/SurahProvider.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// What the two reading pagers (one page per sura, one page per mushaf page) share: the
// page shown, the target each page scrolls to when it is built, the providers they
// hand jumps to, and the recitation they follow. Indices are 0-based.
class ReadingPagerState : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(SurahProvider *surahProvider READ surahProvider WRITE setSurahProvider NOTIFY providersChanged)
    Q_PROPERTY(ScrollProvider *scrollProvider READ scrollProvider WRITE setScrollProvider NOTIFY providersChanged)
    Q_PROPERTY(AudioProvider *audioProvider READ audioProvider WRITE setAudioProvider NOTIFY providersChanged)
    Q_PROPERTY(int current READ current NOTIFY currentChanged)
    Q_PROPERTY(QList<int> targets READ targets NOTIFY targetsChanged)

public:
    explicit ReadingPagerState(QObject *parent = nullptr);
    ~ReadingPagerState() override;

    [[nodiscard]] SurahProvider *surahProvider() const { return m_surahProvider; }
    void setSurahProvider(SurahProvider *provider);
    [[nodiscard]] ScrollProvider *scrollProvider() const { return m_scrollProvider; }
    void setScrollProvider(ScrollProvider *provider);
    [[nodiscard]] AudioProvider *audioProvider() const { return m_audioProvider; }
    void setAudioProvider(AudioProvider *provider);

    [[nodiscard]] int current() const { return m_current; }
    [[nodiscard]] QList<int> targets() const { return m_targets; }

    // The reader swiped to a page: its neighbours start from their top when they come back.
    Q_INVOKABLE void pageSwiped(int page);
    Q_INVOKABLE int targetFor(int page) const;

Q_SIGNALS:
    void providersChanged();
    void currentChanged();
    void targetsChanged();
    // The pager shows this page at once, without animation.
    void jumpRequested(int page);

protected:
    // The target of a page opened at its top.
    [[nodiscard]] virtual int topTarget(int page) const = 0;
    // The recitation moved to another verse (the audio provider's current verse).
    virtual void followRecitation() = 0;

    void setCurrent(int page);
    // Every page at its top, except page, which opens at target.
    void resetTargets(int count, int page, int target);
    // Ends auto-scroll, as every jump does.
    void endAutoScroll();
    // The go-to dialog's answer, reported from the screen it was given on.
    static void reportDialogJump(const QString &screen, int suraIndex, int ayahIndex, int pageIndex);

    QList<int> m_targets;

private:
    QPointer<SurahProvider> m_surahProvider;
    QPointer<ScrollProvider> m_scrollProvider;
    QPointer<AudioProvider> m_audioProvider;
    int m_current = 0;
};
