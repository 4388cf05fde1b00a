#pragma once

#include "AudioProvider.h"
#include "ScrollProvider.h"
#include "SurahProvider.h"
#include "UserDataProvider.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// The state of the sura pager: which sura is shown and, for each of the 114 pages, the
// verse it scrolls to when it is built. It records the opening in the recently-read
// list, follows the recitation while it stays in the sura shown, ends auto-scroll when
// the reader jumps, and hands every jump to the verse lists as the sura scroll target.
// Indices are 0-based (sura index = sura − 1, ayah index = ayah − 1).
class SurahViewState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(UserDataProvider *userData READ userData WRITE setUserData NOTIFY providersChanged)
    Q_PROPERTY(SurahProvider *surahProvider READ surahProvider WRITE setSurahProvider NOTIFY providersChanged)
    Q_PROPERTY(ScrollProvider *scrollProvider READ scrollProvider WRITE setScrollProvider NOTIFY providersChanged)
    Q_PROPERTY(AudioProvider *audioProvider READ audioProvider WRITE setAudioProvider NOTIFY providersChanged)
    Q_PROPERTY(int pageCount READ pageCount CONSTANT)
    Q_PROPERTY(int current READ current NOTIFY currentChanged)
    Q_PROPERTY(QList<int> targets READ targets NOTIFY targetsChanged)

public:
    static constexpr int kPageCount = 114;

    explicit SurahViewState(QObject *parent = nullptr);
    ~SurahViewState() override;

    [[nodiscard]] UserDataProvider *userData() const { return m_userData; }
    void setUserData(UserDataProvider *provider);
    [[nodiscard]] SurahProvider *surahProvider() const { return m_surahProvider; }
    void setSurahProvider(SurahProvider *provider);
    [[nodiscard]] ScrollProvider *scrollProvider() const { return m_scrollProvider; }
    void setScrollProvider(ScrollProvider *provider);
    [[nodiscard]] AudioProvider *audioProvider() const { return m_audioProvider; }
    void setAudioProvider(AudioProvider *provider);

    [[nodiscard]] int pageCount() const { return kPageCount; }
    [[nodiscard]] int current() const { return m_current; }
    [[nodiscard]] QList<int> targets() const { return m_targets; }

    // The pager opens at a verse: that page and target, and the verse goes to the
    // recently-read list.
    Q_INVOKABLE void open(int suraIndex, int ayahIndex);
    // Shows the sura (jumping there without animation when it is another one) and asks
    // its list to scroll to the verse. Ends auto-scroll first.
    Q_INVOKABLE void goToAyah(int suraIndex, int ayahIndex);
    // The answer of the go-to dialog: reported, then goToAyah.
    Q_INVOKABLE void jumpFromDialog(int suraIndex, int ayahIndex, int pageIndex);
    // The reader swiped to a page: its neighbours start from the top when they come back.
    Q_INVOKABLE void pageSwiped(int page);
    Q_INVOKABLE int targetFor(int page) const;

    // The recently-read value of a verse: its verse id in decimal.
    [[nodiscard]] static QString recentlyReadValue(int suraIndex, int ayahIndex);

Q_SIGNALS:
    void providersChanged();
    void currentChanged();
    void targetsChanged();
    // The pager shows this page at once.
    void jumpRequested(int page);

private:
    void followRecitation();
    void setCurrent(int page);

    QPointer<UserDataProvider> m_userData;
    QPointer<SurahProvider> m_surahProvider;
    QPointer<ScrollProvider> m_scrollProvider;
    QPointer<AudioProvider> m_audioProvider;
    int m_current = 0;
    QList<int> m_targets;
};
