pragma ComponentBehavior: Bound
import QtQuick
import Quran.Core

// The app bar of the reading views: back, and on narrow windows a title that opens the
// go-to dialog. On wide windows it is a light band over the columns.
Rectangle {
    id: bar

    property bool wide: false
    property real textScale: 1
    property string title: ""
    readonly property AppColors colors: ThemeProvider.colors
    readonly property color iconColor: wide ? colors.generalText : "white"

    signal backRequested
    signal titleTapped

    height: 56
    color: wide ? colors.headerBand : colors.appPrimary

    MaterialIcon {
        id: back
        objectName: "backButton"
        anchors.left: parent.left
        anchors.leftMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        width: 40
        height: 40
        name: L10n.rightToLeft ? "arrow_forward" : "arrow_back"
        color: bar.iconColor
        TapHandler {
            onTapped: bar.backRequested()
        }
    }

    Row {
        objectName: "suraTitle"
        visible: !bar.wide
        anchors.left: back.right
        anchors.leftMargin: 12
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4

        Text {
            objectName: "titleText"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, parent.width - 28)
            elide: Text.ElideRight
            text: bar.title
            color: "white"
            font.pixelSize: 18 * bar.textScale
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
            onTapped: bar.titleTapped()
        }
    }
}
