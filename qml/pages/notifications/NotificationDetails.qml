pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Quran.Core
import Quran.Ui

// One announcement in full: its picture, title, age, the body in Markdown (links open in
// the browser) and its call to action. Opened from the list by id, or from the home
// banner for the featured announcement.
Page {
    id: details

    property real announcementId: -1
    property bool featured: false
    readonly property AppColors colors: ThemeProvider.colors
    readonly property real textScale: TextScaling.factor(Window.width)
    readonly property alias state: state

    signal closeRequested

    objectName: "notificationDetails"
    focus: true
    background: Rectangle {
        color: details.colors.pageBackground
    }
    header: Rectangle {
        implicitHeight: 56
        color: details.colors.headerBand

        IconButton {
            id: back
            objectName: "backButton"
            anchors.left: parent.left
            anchors.leftMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            iconName: "arrow_back"
            toolTip: qsTr("back")
            onClicked: details.closeRequested()
        }
        Text {
            anchors.left: back.right
            anchors.leftMargin: 16
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            text: details.featured ? state.title : "Notifications"
            elide: Text.ElideRight
            color: details.colors.generalText
            font.pixelSize: 18 * details.textScale
            font.weight: Font.DemiBold
        }
    }

    NotificationDetailsState {
        id: state
        dataProvider: DataProvider
        // Qt 6.4's qmllint knows no qint64.
        announcementId: details.announcementId // qmllint disable
        featured: details.featured
        localization: L10n
        analytics: Analytics
        urlOpener: UrlOpener
    }

    BusyIndicator {
        anchors.centerIn: parent
        running: state.status === NotificationDetailsState.Loading
        visible: running
        Material.accent: details.colors.appPrimary
    }
    Column {
        objectName: "notificationNotFound"
        anchors.centerIn: parent
        visible: state.status === NotificationDetailsState.NotFound
        spacing: 16
        MaterialIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "notifications_off"
            size: 56
            color: details.colors.generalText
            // Not the white of set3, which vanishes on the light themes' white page.
            opacity: 0.45
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("notification_not_found")
            color: details.colors.generalText
            font.pixelSize: 16
        }
    }
    ErrorState {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 420)
        visible: state.status === NotificationDetailsState.Failed
        message: state.errorText
        onRetryRequested: state.reload()
    }

    Flickable {
        id: flick
        anchors.fill: parent
        visible: state.status === NotificationDetailsState.Ready
        contentHeight: body.height + 32
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: body
            // Long lines are hard to read on a wide window.
            width: Math.min(flick.width, 760)
            x: (flick.width - width) / 2
            y: 16
            spacing: 0

            Item {
                objectName: "notificationThumbnail"
                visible: state.hasThumbnail
                width: parent.width
                height: visible ? Math.min(240, Math.max(picture.paintedHeight, 48)) : 0
                Image {
                    id: picture
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(parent.width - 32, 480)
                    height: 240
                    fillMode: Image.PreserveAspectFit
                    asynchronous: true
                    source: state.thumbnail
                    sourceSize.width: 960
                }
                BusyIndicator {
                    anchors.centerIn: parent
                    running: picture.status === Image.Loading
                    visible: running
                    Material.accent: details.colors.appPrimary
                }
                MaterialIcon {
                    objectName: "thumbnailError"
                    anchors.centerIn: parent
                    visible: picture.status === Image.Error
                    name: "broken_image"
                    size: 40
                    color: details.colors.generalText
                    // Not the white of set3, which vanishes on the light themes' white page.
                    opacity: 0.45
                }
            }
            Text {
                objectName: "notificationTitle"
                width: parent.width
                leftPadding: 16
                rightPadding: 16
                topPadding: 16
                text: state.title
                wrapMode: Text.Wrap
                color: details.colors.generalText
                font.pixelSize: 28 * details.textScale
            }
            Text {
                leftPadding: 16
                topPadding: 4
                bottomPadding: 8
                text: state.timeLabel
                color: details.colors.generalText
                opacity: 0.7
                font.pixelSize: 12
            }
            Text {
                id: markdown
                objectName: "notificationBody"
                width: parent.width
                padding: 16
                text: state.details
                textFormat: Text.MarkdownText
                wrapMode: Text.Wrap
                color: details.colors.generalText
                linkColor: details.colors.accentText
                font.pixelSize: 15
                onLinkActivated: link => state.openLink(link)
                HoverHandler {
                    cursorShape: markdown.hoveredLink.length > 0 ? Qt.PointingHandCursor : Qt.ArrowCursor
                }
            }
            Item {
                visible: state.label.length > 0
                width: parent.width
                height: visible ? action.implicitHeight + 48 : 0
                AppButton {
                    id: action
                    objectName: "notificationAction"
                    anchors.centerIn: parent
                    text: state.label
                    highlighted: true
                    Material.accent: details.colors.set2
                    topPadding: 10
                    bottomPadding: 10
                    horizontalPadding: 32
                    font.pixelSize: 14
                    font.capitalization: Font.MixedCase
                    onClicked: state.runAction()
                }
            }
        }
    }
}
