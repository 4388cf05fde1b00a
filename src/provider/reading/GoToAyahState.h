#pragma once

#include "platform/l10n/Localization.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <array>

class DataProvider;

// The go-to dialog's three linked choices: sura, ayah and page, all from 0, over the page
// tables of the content state's script. A choice the reader makes (turning a wheel or typing a number) moves
// the other choices as the rules below say; the moves it causes do not set off further
// rules, which keeps a page shown that still lies in a newly chosen sura.
//
//   sura s   ayah 0; the page moves to the sura's first page unless it already shows a
//            page from that one to the first page of the next sura
//   ayah a   the page moves to the page that holds the verse
//   page p   sura and ayah move to the page's first verse
class GoToAyahState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // The pages come from its layout; without one there are no pages to choose.
    Q_PROPERTY(DataProvider *dataProvider READ dataProvider WRITE setDataProvider NOTIFY dataProviderChanged)
    // The interface language whose digits number the wheels.
    Q_PROPERTY(Localization *localization READ localization WRITE setLocalization NOTIFY localizationChanged)
    Q_PROPERTY(int suraIndex READ suraIndex NOTIFY suraIndexChanged)
    Q_PROPERTY(int ayahIndex READ ayahIndex NOTIFY ayahIndexChanged)
    Q_PROPERTY(int pageIndex READ pageIndex NOTIFY pageIndexChanged)
    // Number of ayahs of the chosen sura: the length of the ayah wheel.
    Q_PROPERTY(int ayahCount READ ayahCount NOTIFY suraIndexChanged)
    Q_PROPERTY(int pageCount READ pageCount NOTIFY resetDone)
    // Opened at a verse (from a reading view): no page wheel, and a "done" button.
    Q_PROPERTY(bool hasCurrentVerse READ hasCurrentVerse NOTIFY resetDone)

public:
    explicit GoToAyahState(QObject *parent = nullptr);

    [[nodiscard]] DataProvider *dataProvider() const { return m_dataProvider; }
    void setDataProvider(DataProvider *provider);
    [[nodiscard]] Localization *localization() const { return m_localization; }
    void setLocalization(Localization *localization);
    [[nodiscard]] int suraIndex() const { return m_sura; }
    [[nodiscard]] int ayahIndex() const { return m_ayah; }
    [[nodiscard]] int pageIndex() const { return m_page; }
    [[nodiscard]] int ayahCount() const;
    [[nodiscard]] int pageCount() const;
    [[nodiscard]] bool hasCurrentVerse() const { return m_hasCurrentVerse; }

    // Starts at the given verse (indexes from 0), or at the first sura, ayah and page
    // when suraIndex is negative.
    Q_INVOKABLE void reset(int suraIndex = -1, int ayahIndex = -1);

    // A wheel turned by the reader; an index out of range is ignored.
    Q_INVOKABLE void chooseSura(int suraIndex);
    Q_INVOKABLE void chooseAyah(int ayahIndex);
    Q_INVOKABLE void choosePage(int pageIndex);

    // The mouse wheel turned over a wheel by angleDelta, in eighths of a degree as Qt
    // reports it: every whole notch (120) moves the choice one entry, to the next one
    // when turned down (a negative delta). A touchpad's smaller deltas add up to a notch;
    // turning back drops what had added up the other way. The sura wheel stops at its
    // ends, the ayah and page wheels wrap round as they do when dragged.
    Q_INVOKABLE void turnSura(int angleDelta);
    Q_INVOKABLE void turnAyah(int angleDelta);
    Q_INVOKABLE void turnPage(int angleDelta);

    // A number field edited: returns the text the field should show. Only digits are
    // kept; a number in range chooses it, one out of range chooses the first entry and
    // the field shows "1"; a field without digits changes nothing.
    Q_INVOKABLE QString enterSura(const QString &text);
    Q_INVOKABLE QString enterAyah(const QString &text);
    Q_INVOKABLE QString enterPage(const QString &text);

    // n in the interface language's digits, for the wheels.
    Q_INVOKABLE QString number(int n) const;

Q_SIGNALS:
    void dataProviderChanged();
    void localizationChanged();
    void suraIndexChanged();
    void ayahIndexChanged();
    void pageIndexChanged();
    void resetDone();

private:
    enum Wheel { SuraWheel, AyahWheel, PageWheel, WheelCount };
    static constexpr int kNotch = 120;

    // The whole notches the delta completes on the wheel (positive: towards the next entry).
    int notches(Wheel wheel, int angleDelta);
    // The index count entries on from index: kept within 0..size-1, or wrapped round.
    [[nodiscard]] static int stepped(int index, int count, int size, bool wrap);
    // Sets the three values and signals the ones that changed, after all are set, so a
    // view reacting to one signal reads a consistent state.
    void update(int sura, int ayah, int page);
    [[nodiscard]] static QString digitsOf(const QString &text);
    QString enterNumber(const QString &text, int max, void (GoToAyahState::*choose)(int));

    QPointer<DataProvider> m_dataProvider;
    QPointer<Localization> m_localization;
    int m_sura = 0;
    int m_ayah = 0;
    int m_page = 0;
    bool m_hasCurrentVerse = false;
    // What the wheel's deltas added up to short of a notch.
    std::array<int, WheelCount> m_turned {};
};
