pragma ComponentBehavior: Bound
import QtQuick
import Quran.Core

// The mushaf reader: one page per page of the current script (604 Uthmani, 611
// IndoPak), swiped sideways; each page lists the verses that stand on it. Opens at a
// page, follows the recitation on the page shown, and starts again at the first page
// of text when the script changes.
ReadingView {
    id: view

    // 0-based page to open at.
    property int pageIndex: 0

    readonly property alias pageList: view.sideList

    // 0-based sura, ayah and page.
    function goToAyah(sura: int, ayah: int, page: int) {
        pageState.goToAyah(sura, ayah, page)
    }

    listType: "Page"
    pagerState: PageModeViewState {
        id: pageState
        dataProvider: DataProvider
        surahProvider: SurahProvider
        scrollProvider: ScrollProvider
        audioProvider: AudioProvider
        localization: L10n
        analytics: Analytics
    }

    // The pages come once their facts are read; the state then asks for the page to show.
    Component.onCompleted: pageState.open(view.pageIndex)
}
