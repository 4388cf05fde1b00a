pragma ComponentBehavior: Bound
import QtQuick
import Quran.Core

// The sura reader: 114 pages, one per sura, swiped sideways; each page is a verse list.
// Opens at a sura and verse, follows the recitation within the sura shown and, when
// opened from a search, marks the searched text in every verse.
ReadingView {
    id: view

    // 0-based sura and ayah to open at.
    property int suraIndex: 0
    property int ayahIndex: 0

    readonly property alias suraList: view.sideList

    function goToAyah(sura: int, ayah: int) {
        suraState.goToAyah(sura, ayah)
    }

    listType: "Sura"
    openingPage: suraIndex
    pagerState: SurahViewState {
        id: suraState
        userData: UserDataProvider
        bookmarks: BookmarkProvider
        surahProvider: SurahProvider
        scrollProvider: ScrollProvider
        audioProvider: AudioProvider
        localization: L10n
        analytics: Analytics
    }

    Component.onCompleted: {
        suraState.open(view.suraIndex, view.ayahIndex)
        view.showPage(suraState.current)
    }
}
