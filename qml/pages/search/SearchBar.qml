pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Quran.Core
import Quran.Ui

// The search field of the search page: suggestions for every change of the text appear
// below it in a raised list 300 px high. A click or Enter on a row chooses it; Enter in
// the field takes the first row. Down moves into the list, Escape closes it.
Rectangle {
    id: bar

    required property SearchPageState state
    property alias text: field.text
    readonly property alias field: field
    readonly property alias suggestions: suggestions
    readonly property alias dropdown: dropdown
    readonly property AppColors colors: ThemeProvider.colors
    property real textScale: 1

    implicitHeight: 52
    radius: 8
    color: colors.background
    border.color: field.activeFocus ? colors.appPrimary : colors.textFieldBorder
    border.width: field.activeFocus ? 2 : 1

    function choose(row: int) {
        dropdown.close()
        bar.state.choose(suggestions, row)
    }

    SearchSuggestionModel {
        id: suggestions
        dataProvider: DataProvider
        localization: L10n
        query: field.text
        onCountChanged: {
            if (count > 0 && field.activeFocus && field.text.length > 0)
                dropdown.open()
            else if (count === 0)
                dropdown.close()
        }
    }

    MaterialIcon {
        id: glyph
        anchors.left: parent.left
        anchors.leftMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        name: "search"
        color: bar.colors.secondaryText
    }

    TextField {
        id: field
        objectName: "searchField"
        anchors.left: glyph.right
        anchors.right: clear.left
        anchors.verticalCenter: parent.verticalCenter
        placeholderText: qsTr("search_hint")
        placeholderTextColor: bar.colors.secondaryText
        color: bar.colors.generalText
        font.pixelSize: 16 * bar.textScale
        background: null
        selectByMouse: true
        onTextEdited: {
            list.currentIndex = -1
            if (text.length > 0 && suggestions.count > 0)
                dropdown.open()
            else if (text.length === 0)
                dropdown.close()
        }
        onAccepted: {
            dropdown.close()
            bar.state.submit(suggestions, text)
        }
        Keys.onDownPressed: {
            if (suggestions.count === 0)
                return
            dropdown.open()
            list.currentIndex = Math.min(list.currentIndex + 1, suggestions.count - 1)
        }
        Keys.onUpPressed: list.currentIndex = Math.max(list.currentIndex - 1, -1)
        Keys.onReturnPressed: event => {
            if (dropdown.opened && list.currentIndex >= 0)
                bar.choose(list.currentIndex)
            else
                event.accepted = false
        }
        Keys.onEnterPressed: event => {
            if (dropdown.opened && list.currentIndex >= 0)
                bar.choose(list.currentIndex)
            else
                event.accepted = false
        }
        Keys.onEscapePressed: event => {
            if (dropdown.opened)
                dropdown.close()
            else
                event.accepted = false
        }
    }

    IconButton {
        id: clear
        objectName: "clearSearch"
        anchors.right: parent.right
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        visible: field.text.length > 0
        width: visible ? implicitWidth : 0
        iconName: "close"
        iconColor: bar.colors.secondaryText
        toolTip: qsTr("search_clear")
        onClicked: {
            field.clear()
            dropdown.close()
            bar.state.clear()
            field.forceActiveFocus()
        }
    }

    Popup {
        id: dropdown
        objectName: "suggestionDropdown"
        y: bar.height + 4
        width: bar.width
        height: 300
        padding: 0
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent
        // The field keeps the keyboard while the list is open.
        focus: false
        // A type-ahead list appears and goes at once.
        enter: null
        exit: null
        background: Rectangle {
            color: bar.colors.background
            border.color: bar.colors.textFieldBorder
            radius: 4
        }

        ListView {
            id: list
            objectName: "suggestionList"
            anchors.fill: parent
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
                onClicked: bar.choose(index)
            }
        }
    }
}
