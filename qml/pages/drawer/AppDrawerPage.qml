pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Quran.Core
import Quran.Ui

// The home screen's side drawer: the app's icon, name and version, then the ways to the
// secondary screens (go to a verse, the topic index, the dictionary, the settings) and
// the maker's pages (feedback, help, and a donation on macOS). Screens open on top of
// the drawer, which is still there when they close; the go-to jump closes it.
Drawer {
    id: drawer

    readonly property AppColors colors: ThemeProvider.colors
    readonly property real textScale: TextScaling.factor(parent ? parent.width : 0)
    readonly property alias drawerState: drawerState

    signal goToRequested

    objectName: "appDrawer"
    edge: L10n.rightToLeft ? Qt.RightEdge : Qt.LeftEdge
    width: drawerState.drawerWidth(parent ? parent.width : 0)
    height: parent ? parent.height : 0
    modal: true
    dim: true
    Overlay.modal: Scrim {
        wholeWindow: true
    }
    background: Rectangle {
        color: drawer.colors.bgDrawerList
    }

    AppDrawerState {
        id: drawerState
        routes: Routes
        analytics: Analytics
        urlOpener: UrlOpener
    }

    onAboutToShow: drawerState.open()
    onOpened: entries.itemAt(0).forceActiveFocus(Qt.TabFocusReason)

    component Entry: AbstractButton {
        id: entry
        property string glyph
        property string title
        width: parent ? parent.width : 0
        implicitHeight: 52
        hoverEnabled: true
        focusPolicy: Qt.StrongFocus
        Accessible.role: Accessible.MenuItem
        Accessible.name: title
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()
        Keys.onDownPressed: nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
        Keys.onUpPressed: nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)
        background: Rectangle {
            color: entry.hovered ? drawer.colors.hoverTint : "transparent"
            border.width: entry.visualFocus ? 2 : 0
            border.color: drawer.colors.generalText
        }
        contentItem: Item { // qmllint disable deferred-property-id
            MaterialIcon {
                id: icon
                anchors.left: parent.left
                anchors.leftMargin: 20
                anchors.verticalCenter: parent.verticalCenter
                name: entry.glyph
                color: drawer.colors.set3
                size: 26
            }
            Text {
                anchors.left: icon.right
                anchors.leftMargin: 20
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                horizontalAlignment: Text.AlignLeft
                text: entry.title
                elide: Text.ElideRight
                color: drawer.colors.generalText
                font.family: "Roboto"
                font.pixelSize: 16 * drawer.textScale
            }
        }
    }

    contentItem: Flickable { // qmllint disable deferred-property-id
        contentHeight: column.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column
            width: parent.width

            // Who the app is, on its own band.
            Rectangle {
                width: parent.width
                height: identity.implicitHeight + 40
                color: drawer.colors.bgDrawerAppInfo
                Column {
                    id: identity
                    anchors.centerIn: parent
                    width: parent.width - 32
                    spacing: 8
                    AbstractButton {
                        objectName: "drawerAppLogo"
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 100
                        height: 100
                        focusPolicy: Qt.NoFocus
                        Accessible.name: qsTr("app_name")
                        onClicked: drawerState.openAppPage()
                        contentItem: Image {
                            source: "qrc:/images/quran_icon.svg"
                            sourceSize.width: 100
                            sourceSize.height: 100
                            fillMode: Image.PreserveAspectFit
                        }
                        background: null
                    }
                    Text {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: qsTr("app_name")
                        color: drawer.colors.generalText
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 12
                        font.pixelSize: 22 * drawer.textScale
                        font.weight: Font.Bold
                    }
                    Text {
                        objectName: "drawerVersion"
                        width: parent.width
                        visible: text.length > 0
                        horizontalAlignment: Text.AlignHCenter
                        text: drawerState.versionText
                        color: drawer.colors.generalText
                        font.pixelSize: 13 * drawer.textScale
                        font.weight: Font.Light
                    }
                }
            }

            Repeater {
                id: entries
                model: drawerState.entries
                Entry {
                    required property var modelData
                    objectName: "drawerEntry_" + modelData.key
                    glyph: modelData.glyph
                    title: qsTr(modelData.title)
                    onClicked: {
                        if (modelData.key === "jump") {
                            drawerState.reportJump()
                            drawer.goToRequested()
                        } else {
                            drawerState.activate(modelData.key)
                        }
                    }
                }
            }

            Rectangle {
                width: parent.width
                height: 1
                color: drawer.colors.generalText
                opacity: 0.15
            }
        }
    }
}
