#pragma once

#include "provider/reading/ReadingPagerState.h"
#include "provider/settings/UserDataProvider.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

// The state of the sura pager: which sura is shown and, for each of the 114 pages, the
// ayah index it scrolls to when it is built. It records the opening in the recently-read
// list, follows the recitation while it stays in the sura shown, ends auto-scroll when
// the reader jumps, and hands every jump to the verse lists as the sura scroll target.
// Indices are 0-based (sura index = sura − 1, ayah index = ayah − 1).
class SurahViewState : public ReadingPagerState
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(UserDataProvider *userData READ userData WRITE setUserData NOTIFY providersChanged)
    Q_PROPERTY(int pageCount READ pageCount CONSTANT)

public:
    static constexpr int kPageCount = 114;

    explicit SurahViewState(QObject *parent = nullptr);
    ~SurahViewState() override;

    [[nodiscard]] UserDataProvider *userData() const { return m_userData; }
    void setUserData(UserDataProvider *provider);

    [[nodiscard]] int pageCount() const { return kPageCount; }

    // The pager opens at a verse: that page and target, and the verse goes to the
    // recently-read list.
    Q_INVOKABLE void open(int suraIndex, int ayahIndex);
    // Shows the sura (jumping there without animation when it is another one) and asks
    // its list to scroll to the verse. Ends auto-scroll first.
    Q_INVOKABLE void goToAyah(int suraIndex, int ayahIndex);
    // The answer of the go-to dialog: reported, then goToAyah.
    Q_INVOKABLE void jumpFromDialog(int suraIndex, int ayahIndex, int pageIndex);

    // The recently-read value of a verse: its verse id in decimal.
    [[nodiscard]] static QString recentlyReadValue(int suraIndex, int ayahIndex);

protected:
    [[nodiscard]] int topTarget(int) const override { return 0; }
    void followRecitation() override;

private:
    QPointer<UserDataProvider> m_userData;
};
