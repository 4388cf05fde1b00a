pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Quran.Core
import Quran.Ui

// "Explore by Topics": the subjects of the topic index under a filter field, each with
// its number of verses, the typed text marked in the names. A row opens its verses on
// the token result page. The keyboard stays in the field: Up and Down move through the
// rows, Enter opens the one chosen.
Page {
    id: page

    readonly property AppColors colors: ThemeProvider.colors
    readonly property real textScale: TextScaling.factor(Window.width)
    readonly property alias topics: topics
    readonly property alias field: field
    readonly property alias list: list

    function openRow(row: int) {
        topics.open(row)
    }

    objectName: "quranIndexPage"
    focus: true
    background: Rectangle {
        color: page.colors.background
    }
    header: Rectangle {
        implicitHeight: 56
        color: page.colors.appPrimary

        IconButton {
            id: back
            objectName: "backButton"
            anchors.left: parent.left
            anchors.leftMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            iconName: "arrow_back"
            iconColor: "white"
            toolTip: qsTr("back")
            onClicked: Routes.back()
        }
        Text {
            objectName: "title"
            anchors.left: back.right
            anchors.leftMargin: 8
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("menu_quran_index")
            // Set, not left to the text's own direction, so that a right-to-left interface
            // mirrors it to the start side with everything else.
            horizontalAlignment: Text.AlignLeft
            color: "white"
            elide: Text.ElideRight
            font.pixelSize: 18 * page.textScale
            font.weight: Font.DemiBold
        }
    }

    QuranIndexModel {
        id: topics
        dataProvider: DataProvider
        localization: L10n
        routes: Routes
        analytics: Analytics
        filter: field.text
        highlightColor: page.colors.cellOnHighlight
    }

    TextField {
        id: field
        objectName: "topicFilter"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        anchors.topMargin: 10
        focus: true
        placeholderText: qsTr("filter_hint")
        horizontalAlignment: TextInput.AlignLeft
        placeholderTextColor: Qt.rgba(page.colors.generalText.r, page.colors.generalText.g,
                                      page.colors.generalText.b, 0.7)
        color: page.colors.generalText
        font.pixelSize: 18 * page.textScale
        selectByMouse: true
        background: Item {
            implicitHeight: 40
            Rectangle {
                objectName: "filterUnderline"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: field.activeFocus ? 2 : 1
                // Not the white of set3, which vanishes on the light themes' white page.
                color: page.colors.generalText
                opacity: field.activeFocus ? 1 : 0.7
            }
        }
        onTextEdited: list.currentIndex = -1
        Keys.onDownPressed: list.currentIndex = Math.min(list.currentIndex + 1, list.count - 1)
        Keys.onUpPressed: list.currentIndex = Math.max(list.currentIndex - 1, 0)
        Keys.onReturnPressed: event => {
            if (list.currentIndex >= 0)
                page.openRow(list.currentIndex)
            else
                event.accepted = false
        }
        Keys.onEnterPressed: event => {
            if (list.currentIndex >= 0)
                page.openRow(list.currentIndex)
            else
                event.accepted = false
        }
    }

    ListView {
        id: list
        objectName: "topicList"
        anchors.top: field.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 30
        anchors.rightMargin: 30
        anchors.topMargin: 20
        anchors.bottomMargin: 20
        clip: true
        model: topics
        currentIndex: -1
        // One Tab stop after the field; Up and Down move inside it.
        activeFocusOnTab: true
        keyNavigationEnabled: true
        boundsBehavior: Flickable.StopAtBounds
        onCurrentIndexChanged: if (currentIndex >= 0)
            positionViewAtIndex(currentIndex, ListView.Contain)
        ScrollBar.vertical: ScrollBar {}
        Keys.onReturnPressed: page.openRow(currentIndex)
        Keys.onEnterPressed: page.openRow(currentIndex)

        delegate: AbstractButton {
            id: row

            required property int index
            required property string name
            required property string highlighted
            required property string verseCountText

            objectName: "topic" + index
            width: ListView.view.width
            leftPadding: 20
            rightPadding: 20
            topPadding: 6
            bottomPadding: 6
            hoverEnabled: true
            focusPolicy: Qt.NoFocus
            Accessible.name: name
            onClicked: page.openRow(index)

            // The row Up and Down reached gets a ring, not a fill: a fill of the highlight
            // colour would hide the marks in its name.
            background: Rectangle {
                color: row.hovered ? page.colors.hoverTint : "transparent"
                border.width: row.ListView.isCurrentItem ? 2 : 0
                border.color: page.colors.generalText
                Rectangle {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    height: 1
                    color: page.colors.generalText
                    opacity: 0.5
                }
            }
            // The name and the count anchor to each other by id, so this contentItem is made
            // at once rather than deferred; the style's default one is still skipped.
            contentItem: Item { // qmllint disable deferred-property-id
                implicitHeight: Math.max(label.implicitHeight, countLabel.implicitHeight)
                Text {
                    id: label
                    objectName: "topicName"
                    anchors.left: parent.left
                    anchors.right: countLabel.left
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.highlighted
                    textFormat: Text.RichText
                    horizontalAlignment: Text.AlignLeft
                    wrapMode: Text.Wrap
                    color: page.colors.generalText
                    font.pixelSize: 22 * page.textScale
                }
                Text {
                    id: countLabel
                    objectName: "topicVerseCount"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.verseCountText
                    color: page.colors.generalText
                    font.pixelSize: 16 * page.textScale
                }
            }
        }
    }

    BusyIndicator {
        anchors.centerIn: list
        running: topics.loading && topics.count === 0 && topics.emptyText.length === 0
                 && topics.error.length === 0
        visible: running
    }

    Text {
        objectName: "topicProblem"
        anchors.centerIn: list
        width: list.width
        visible: text.length > 0
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        text: topics.error.length > 0 ? topics.error : topics.emptyText
        color: page.colors.secondaryText
        font.pixelSize: 15 * page.textScale
    }
}
