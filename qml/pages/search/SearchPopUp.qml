pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Quran.Core
import Quran.Ui

// The search dialog Ctrl+F opens over any screen: a field that has the keyboard at
// once, then the suggestions for what is typed. A search opens its result page, a sura
// or a page opens the reading view; the dialog then closes and forgets its list.
Popup {
    id: dialog

    readonly property AppColors colors: ThemeProvider.colors
    readonly property alias field: field
    readonly property alias suggestions: suggestions
    readonly property alias list: list
    readonly property alias pageState: pageState

    function choose(row: int) {
        pageState.choose(suggestions, row)
    }

    objectName: "searchPopUp"
    parent: Overlay.overlay
    x: Math.round((parent ? parent.width - width : 0) / 2)
    y: 24
    width: Math.max(320, Math.round((parent ? parent.width : 640) / 2))
    height: Math.min(500, (parent ? parent.height : 548) - 48)
    padding: 0
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    background: Rectangle {
        color: dialog.colors.background
        radius: 8
        border.color: dialog.colors.textFieldBorder
    }
    onOpened: field.forceActiveFocus()
    onClosed: {
        field.clear()
        suggestions.clear()
    }

    SearchPageState {
        id: pageState
        popup: true
        dataProvider: DataProvider
        routes: Routes
        analytics: Analytics
        onCloseRequested: dialog.close()
    }

    SearchSuggestionModel {
        id: suggestions
        dataProvider: DataProvider
        localization: L10n
        query: field.text
        onModelReset: list.currentIndex = -1
    }

    Column {
        anchors.fill: parent

        Item {
            width: parent.width
            height: 56

            MaterialIcon {
                id: glyph
                anchors.left: parent.left
                anchors.leftMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                name: "search"
                color: dialog.colors.secondaryText
            }
            TextField {
                id: field
                objectName: "popupSearchField"
                anchors.left: glyph.right
                anchors.leftMargin: 8
                anchors.right: clear.left
                anchors.verticalCenter: parent.verticalCenter
                placeholderText: qsTr("menu_search")
                placeholderTextColor: dialog.colors.secondaryText
                color: dialog.colors.generalText
                font.pixelSize: 17
                background: null
                selectByMouse: true
                Keys.onDownPressed: list.currentIndex = Math.min(list.currentIndex + 1, list.count - 1)
                Keys.onUpPressed: list.currentIndex = Math.max(list.currentIndex - 1, -1)
                onAccepted: {
                    if (list.currentIndex >= 0)
                        dialog.choose(list.currentIndex)
                    else
                        pageState.submit(suggestions, text)
                }
            }
            IconButton {
                id: clear
                objectName: "popupClear"
                anchors.right: parent.right
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                iconName: "close"
                iconColor: dialog.colors.secondaryText
                toolTip: qsTr("search_clear")
                onClicked: {
                    pageState.clear()
                    dialog.close()
                }
            }
        }

        Rectangle {
            width: parent.width
            height: 1
            color: dialog.colors.textFieldBorder
        }

        Text {
            objectName: "popupError"
            visible: suggestions.error.length > 0
            width: parent.width
            padding: 12
            wrapMode: Text.Wrap
            text: suggestions.error
            color: dialog.colors.secondaryText
        }

        ListView {
            id: list
            objectName: "popupSuggestions"
            width: parent.width
            height: parent.height - 57
            clip: true
            model: suggestions
            currentIndex: -1
            boundsBehavior: Flickable.StopAtBounds
            onCurrentIndexChanged: if (currentIndex >= 0)
                positionViewAtIndex(currentIndex, ListView.Contain)
            ScrollBar.vertical: ScrollBar {}
            delegate: SuggestionRow {
                width: ListView.view.width
                leftPadding: 16
                rightPadding: 16
                current: ListView.isCurrentItem
                onClicked: dialog.choose(index)
            }
        }
    }
}
