pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Quran.Core

// A sura row of the recitation downloads: its name with number and, at the end, a
// download button or the running download's progress, then a delete button when the
// sura's file may be deleted.
ItemDelegate {
    id: row

    required property int suraNumber
    // "n. name", as SuraListModel's nameWithNumber.
    required property string nameWithNumber
    property bool deletable: false
    // A download of this sura is running.
    property bool downloading: false
    // 0..1 while downloading.
    property real progress: 0
    readonly property AppColors colors: ThemeProvider.colors
    readonly property real textScale: TextScaling.factor(Window.width)

    signal tapped(int suraNumber)
    signal deleteRequested(int suraNumber)

    focusPolicy: Qt.StrongFocus
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    onClicked: tapped(suraNumber)

    // Its parts anchor to each other by id, so this contentItem is made at once rather
    // than deferred; that costs nothing, as the style's default one is still skipped.
    contentItem: Item { // qmllint disable deferred-property-id
        implicitHeight: Math.max(name.implicitHeight, 40)

        Text {
            id: name
            anchors.left: parent.left
            anchors.right: actions.left
            anchors.verticalCenter: parent.verticalCenter
            text: row.nameWithNumber
            color: row.colors.generalText
            font.pixelSize: 16 * row.textScale
            elide: Text.ElideRight
        }
        Row {
            id: actions
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4

            ToolButton {
                objectName: "downloadButton"
                visible: !row.downloading
                Accessible.name: qsTr("download")
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
                contentItem: MaterialIcon {
                    name: "file_download"
                    color: "#8F8F8F"
                }
                onClicked: row.tapped(row.suraNumber)
            }
            ProgressBar {
                objectName: "downloadProgress"
                visible: row.downloading
                anchors.verticalCenter: parent.verticalCenter
                width: 80
                value: row.progress
                Material.accent: row.colors.progressColor
            }
            ToolButton {
                objectName: "deleteButton"
                visible: row.deletable
                Accessible.name: qsTr("delete")
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
                contentItem: MaterialIcon {
                    name: "delete"
                    color: row.colors.danger
                }
                onClicked: row.deleteRequested(row.suraNumber)
            }
        }
    }
}
