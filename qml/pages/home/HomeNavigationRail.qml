pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Quran.Core
import Quran.Ui

// The wide layout's navigation: the application logo, the areas centred vertically with
// labels hidden, and the maker's logo at the foot. Logos that link nowhere are not shown.
Rectangle {
    id: rail

    required property HomeNavigation navigation
    // {index, icon, label, available} per destination, in index order.
    required property var destinations
    required property int currentIndex
    readonly property AppColors colors: ThemeProvider.colors
    readonly property real destinationWidth: 56
    // From a destination's edge to a little past the rail's.
    readonly property real toolTipOffset: (width - destinationWidth) / 2 + 8

    signal selected(int index)

    implicitWidth: 72
    color: colors.tabBarBG

    // Elevation 1: a soft edge towards the content.
    // (Bound to the rail by id: while the rail is torn down this item loses its parent
    // first, and a binding through parent would read null.)
    Rectangle {
        anchors.left: rail.right
        width: 2
        height: rail.height
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: "#33000000" }
            GradientStop { position: 1; color: "transparent" }
        }
    }

    RoundButton {
        id: appLogo
        objectName: "railAppLogo"
        visible: String(rail.navigation.appLogoLink) !== ""
        anchors.top: parent.top
        anchors.topMargin: 8
        anchors.horizontalCenter: parent.horizontalCenter
        width: 67
        height: 67
        padding: 0
        flat: true
        Accessible.name: qsTr("app_name")
        icon.source: "qrc:/images/quran_icon_transparent.svg"
        icon.width: 56
        icon.height: 56
        icon.color: "transparent"
        onClicked: rail.navigation.openAppLogoLink()
    }

    Column {
        anchors.centerIn: parent
        spacing: 12

        Repeater {
            model: rail.destinations

            AbstractButton {
                id: destination
                required property var modelData
                readonly property bool current: modelData.index === rail.currentIndex

                objectName: "railDestination" + modelData.index
                visible: modelData.available
                width: rail.destinationWidth
                height: 48
                focusPolicy: Qt.StrongFocus
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
                Accessible.name: modelData.label
                onClicked: rail.selected(modelData.index)

                // Beside the rail on its trailing side, level with the destination: the
                // style's place above it would cover the destination before.
                ToolTip {
                    objectName: "railToolTip" + destination.modelData.index
                    visible: destination.hovered
                    delay: 600
                    text: destination.modelData.label
                    x: destination.mirrored ? -width - rail.toolTipOffset : destination.width + rail.toolTipOffset
                    y: (destination.height - height) / 2
                }

                Rectangle {
                    anchors.centerIn: parent
                    width: 40
                    height: 40
                    radius: 8
                    color: destination.current ? rail.colors.appPrimaryDark : "transparent"
                    border.width: destination.visualFocus ? 2 : 0
                    border.color: "white"
                }
                MaterialIcon {
                    anchors.centerIn: parent
                    name: destination.modelData.icon
                    size: destination.current ? 24 : 22
                    color: "white"
                    // Dimmed for the areas not shown, still 3:1 on the rail in every theme.
                    opacity: destination.current ? 1 : 0.8
                }
            }
        }
    }

    RoundButton {
        objectName: "railMakerLogo"
        visible: String(rail.navigation.makerLogoLink) !== ""
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        anchors.horizontalCenter: parent.horizontalCenter
        width: 40
        height: 40
        padding: 0
        flat: true
        icon.source: "qrc:/images/maker-logo.svg"
        icon.width: 32
        icon.height: 32
        icon.color: "transparent"
        onClicked: rail.navigation.openMakerLogoLink()
    }
}
