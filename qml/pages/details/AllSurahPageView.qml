import QtQuick
import QtQuick.Controls
import Quran.Core
import Quran.Ui

// The sura reader: 114 pages, one per sura, swiped sideways; each page is a verse list.
// Opens at a sura and verse, follows the recitation within the sura shown and, when
// opened from a search, marks the searched text in every verse.
Page {
    id: view

    // 0-based sura and ayah to open at.
    property int suraIndex: 0
    property int ayahIndex: 0
    property string searchText: ""

    readonly property alias state: pagerState
    readonly property alias pager: pager
    readonly property alias optionsSheet: optionsSheet
    readonly property alias suraList: leftBar
    readonly property AppColors colors: ThemeProvider.colors
    readonly property bool wide: TextScaling.isWide(width)
    readonly property real textScale: TextScaling.factor(width)
    readonly property Item currentPage: pager.currentItem

    signal closeRequested

    function goToAyah(sura: int, ayah: int) {
        pagerState.goToAyah(sura, ayah)
    }

    function openGoTo() {
        goToLoader.active = true
        goToLoader.item.show(pagerState.current, currentPage ? currentPage.firstVisibleRow : 0)
    }

    Connections {
        target: pagerState
        function onCurrentChanged() {
            if (leftBar.item)
                leftBar.item.scrollTo(pagerState.current)
        }
    }

    // The go-to dialog is made the first time it is asked for.
    Loader {
        id: goToLoader
        active: false
        sourceComponent: GoToAyah {
            parent: Overlay.overlay
            onDone: (suraIndex, ayahIndex, pageIndex) => pagerState.jumpFromDialog(suraIndex, ayahIndex, pageIndex)
        }
    }

    background: Rectangle {
        color: view.colors.pageBackground
    }

    SurahViewState {
        id: pagerState
        userData: UserDataProvider
        surahProvider: SurahProvider
        scrollProvider: ScrollProvider
        audioProvider: AudioProvider
        onJumpRequested: page => pager.currentIndex = page
    }

    // However the reader leaves (the back button, the Back key), auto-scroll ends with the view.
    StackView.onRemoved: ScrollProvider.endScrolling()

    Component.onCompleted: {
        pagerState.open(suraIndex, ayahIndex)
        pager.currentIndex = pagerState.current
    }

    header: Rectangle {
        height: 56
        color: view.wide ? Qt.rgba(view.colors.cellOnHighlight.r, view.colors.cellOnHighlight.g,
                                   view.colors.cellOnHighlight.b, 0.3)
                         : view.colors.appPrimary

        readonly property color iconColor: view.wide ? view.colors.generalText : "white"

        MaterialIcon {
            id: back
            objectName: "backButton"
            anchors.left: parent.left
            anchors.leftMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            width: 40
            height: 40
            name: L10n.rightToLeft ? "arrow_forward" : "arrow_back"
            color: parent.iconColor
            TapHandler {
                onTapped: {
                    ScrollProvider.endScrolling()
                    view.closeRequested()
                }
            }
        }

        // On narrow windows the sura's name; tapping it opens the go-to dialog.
        Row {
            id: title
            objectName: "suraTitle"
            visible: !view.wide
            anchors.left: back.right
            anchors.leftMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4

            Text {
                id: titleText
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("ar_sura_" + pagerState.current)
                color: "white"
                font.pixelSize: 18 * view.textScale
                font.weight: Font.DemiBold
            }
            TintedIcon {
                anchors.verticalCenter: parent.verticalCenter
                width: 24
                height: 24
                source: "qrc:/images/menu_down.svg"
                color: "white"
            }
            TapHandler {
                onTapped: view.openGoTo()
            }
        }
    }

    Row {
        anchors.fill: parent

        // The suras beside the text on wide windows; picking one shows it from its start.
        // Built in steps between frames, so it does not hold up the verses.
        Loader {
            id: leftBar
            active: view.wide
            asynchronous: true
            visible: active
            width: active ? view.width * 0.2 : 0
            height: parent.height
            sourceComponent: SuraListLeftBar {
                type: "Sura"
                selectedIndex: pagerState.current
                onSelected: index => view.goToAyah(index, 0)
            }
        }

        Item {
            id: pagerArea
            width: view.wide ? view.width * 0.6 : view.width
            height: parent.height

            ListView {
                id: pager
                objectName: "suraPager"
                anchors.fill: parent
                orientation: ListView.Horizontal
                snapMode: ListView.SnapOneItem
                highlightRangeMode: ListView.StrictlyEnforceRange
                highlightMoveDuration: 0
                boundsBehavior: Flickable.StopAtBounds
                interactive: !ScrollProvider.scrollMode
                cacheBuffer: 0
                clip: true
                model: pagerState.pageCount
                // Built at the sura asked for, so no other page is made first.
                currentIndex: view.suraIndex

                onCurrentIndexChanged: {
                    if (currentIndex >= 0)
                        pagerState.pageSwiped(currentIndex)
                }

                delegate: SurahViewWidget {
                    required property int index
                    // Never zero wide: a pager not yet laid out would otherwise build every page.
                    width: Math.max(1, pager.width)
                    height: pager.height
                    sura: index + 1
                    ayahIndex: pagerState.targets[index]
                    searchText: view.searchText
                    textScale: view.textScale
                    isCurrent: ListView.isCurrentItem
                    onOptionsRequested: (row, sura, ayah) => optionsSheet.openFor(verses, row, sura, ayah)
                }
            }

            // Hands-free reading: the controls while it runs, the button that starts it otherwise.
            Loader {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                active: ScrollProvider.scrollMode
                sourceComponent: AutoScrollBar {}
            }

            Rectangle {
                id: scrollButton
                objectName: "autoScrollButton"
                visible: !ScrollProvider.scrollMode
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: 16
                width: 52
                height: 52
                radius: 26
                color: view.colors.set2

                TintedIcon {
                    anchors.centerIn: parent
                    width: 26
                    height: 26
                    source: "qrc:/images/scroll_while_play.svg"
                    color: "white"
                }
                TapHandler {
                    onTapped: ScrollProvider.startScrolling()
                }
            }
        }

        // The reading column stays readable on wide windows: a margin with a thin rule.
        Item {
            visible: view.wide
            width: view.wide ? view.width * 0.2 : 0
            height: parent.height
            Rectangle {
                width: 1
                height: parent.height
                color: Qt.rgba(view.colors.generalText.r, view.colors.generalText.g, view.colors.generalText.b, 0.1)
            }
        }
    }

    // Made on first use: the sheet's controls cost more than the rest of the page.
    Loader {
        id: optionsSheet
        property int row: -1
        property SuraVersesModel verseModel: null
        property bool opened: item ? item.opened : false
        active: false
        sourceComponent: AyahOptionsSheet {
            parent: Overlay.overlay
            textScale: view.textScale
            onCopyRequested: {
                if (optionsSheet.verseModel && optionsSheet.verseModel.copyVerse(optionsSheet.row)) {
                    close()
                    notice.show(qsTr("Copied to clipboard"))
                }
            }
        }

        function openFor(model: SuraVersesModel, row: int, sura: int, ayah: int) {
            verseModel = model
            optionsSheet.row = row
            active = true
            item.openFor(sura, ayah)
        }
    }

    // A short notice at the bottom of the screen.
    Rectangle {
        id: notice
        objectName: "notice"
        property alias text: noticeText.text
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 32
        width: noticeText.implicitWidth + 32
        height: 40
        radius: 20
        color: "#E6323232"
        opacity: 0
        visible: opacity > 0
        z: 10

        function show(message: string) {
            text = message
            opacity = 1
            noticeTimer.restart()
        }

        Text {
            id: noticeText
            anchors.centerIn: parent
            color: "white"
            font.pixelSize: 14
        }
        Timer {
            id: noticeTimer
            interval: 2000
            onTriggered: notice.opacity = 0
        }
        Behavior on opacity {
            NumberAnimation { duration: 150 }
        }
    }
}
