pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import Quran.Core

// One sura of the home grid: number, name and meaning with its Meccan or Medinan mark,
// and the Arabic title in a calligraphic face, and a thin bar along its foot as long as
// the share of the sura the reader has memorised (none drawn before the first verse).
// Its fonts and sizes are those the grid measured its tiles with (SuraTileMetrics), its
// margins the ones it counts.
AbstractButton {
    id: item

    required property int suraNumber
    required property string numberText
    required property string name
    required property string transliteration
    required property string title
    required property bool meccan
    required property SuraTileMetrics metrics
    // Space around the tile inside its grid cell.
    property real inset: 0
    // Whether the tile shows the memorisation progress (rows of other lists, such as the
    // downloads, leave it out).
    property bool showsProgress: true
    readonly property real memorised: showsProgress
                                      ? MemorisationProgress.fractionOf(suraNumber, MemorisationProgress.revision) : 0
    readonly property AppColors colors: ThemeProvider.colors

    focusPolicy: Qt.StrongFocus
    leftInset: inset
    rightInset: inset
    topInset: inset
    bottomInset: inset
    padding: inset
    Accessible.name: name
    Accessible.description: memorised > 0 ? MemorisationProgress.describe(suraNumber, MemorisationProgress.revision)
                                          : ""
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    background: Rectangle {
        radius: 8
        color: item.down ? item.colors.cellOnHighlight : item.colors.background

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            visible: item.hovered && !item.down
            color: item.colors.hoverTint
        }
        border.width: item.visualFocus ? 2 : 1
        border.color: item.visualFocus ? item.colors.generalText : item.colors.textFieldBorder

        // Inside the rounded corners; the layout's mirroring starts it at the right.
        Rectangle {
            objectName: "memorisedBar"
            anchors.left: parent.left
            anchors.leftMargin: parent.radius
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 2
            width: (parent.width - 2 * parent.radius) * item.memorised
            height: 3
            radius: height / 2
            visible: item.memorised > 0
            color: item.colors.progressColor
        }
    }

    // Its parts anchor to each other by id, so this contentItem is made at once rather
    // than deferred; that costs nothing, as the style's default one is still skipped.
    contentItem: Item { // qmllint disable deferred-property-id
        Rectangle {
            id: numberBox
            anchors.left: parent.left
            anchors.leftMargin: item.metrics.startMargin
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(parent.height - 12, item.metrics.badgeSize)
            height: width
            radius: width / 4
            color: "transparent"
            border.width: 1.5
            border.color: item.colors.set2
            rotation: 45

            Text {
                anchors.centerIn: parent
                rotation: -45
                text: item.numberText
                color: item.colors.generalText
                font: item.metrics.numberFont
            }
        }

        Column {
            anchors.left: numberBox.right
            anchors.leftMargin: item.metrics.badgeGap
            anchors.right: arabicTitle.left
            anchors.rightMargin: item.metrics.titleGap
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2

            Text {
                objectName: "suraTileName"
                width: parent.width
                text: item.name
                color: item.colors.accentText
                font: item.metrics.nameFont
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignLeft
            }
            Row {
                spacing: item.metrics.iconGap
                width: parent.width
                IconImage {
                    anchors.verticalCenter: parent.verticalCenter
                    source: item.meccan ? "qrc:/images/mecca.svg" : "qrc:/images/medina.svg"
                    // Qt.size gives a QSizeF, which QML rounds to sourceSize's QSize; the linter
                    // of Qt 6.4 does not know that conversion.
                    sourceSize: Qt.size(item.metrics.iconSize, item.metrics.iconSize) // qmllint disable type
                    color: item.colors.generalText
                }
                Text {
                    objectName: "suraTileMeaning"
                    width: parent.width - item.metrics.iconSize - parent.spacing
                    anchors.verticalCenter: parent.verticalCenter
                    text: item.transliteration
                    color: item.colors.secondaryText
                    font: item.metrics.meaningFont
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    horizontalAlignment: Text.AlignLeft
                }
            }
        }

        Text {
            id: arabicTitle
            anchors.right: parent.right
            anchors.rightMargin: item.metrics.endMargin
            anchors.verticalCenter: parent.verticalCenter
            text: item.title
            color: item.colors.generalText
            font: item.metrics.titleFont
            textFormat: Text.PlainText
        }
    }
}
