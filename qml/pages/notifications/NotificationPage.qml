pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Quran.Core
import Quran.Ui

// The notifications area: the data server's announcements, paged into the store as the
// list scrolls, or what is stored when the server does not answer. F5 (or the refresh
// button) loads the list again from its first page.
Page {
    id: page

    readonly property AppColors colors: ThemeProvider.colors
    readonly property real textScale: TextScaling.factor(Window.width)
    readonly property alias model: notifications
    readonly property alias list: list
    readonly property alias deleteMenu: deleteMenu

    function openRow(index: int) {
        const id = notifications.open(index)
        if (id >= 0)
            Routes.openNamed("notificationDetails", {"announcementId": id})
    }
    function offerDelete(index: int, item: Item, x: real, y: real) {
        deleteMenu.row = index
        deleteMenu.popup(item, x, y)
    }

    objectName: "notificationPage"
    focus: true
    background: Rectangle {
        color: page.colors.pageBackground
    }
    header: Rectangle {
        implicitHeight: 56
        color: page.colors.appPrimary
        Text {
            anchors.centerIn: parent
            text: qsTr("notifications")
            color: "white"
            font.pixelSize: 18 * page.textScale
            font.weight: Font.DemiBold
        }
        IconButton {
            objectName: "refreshNotifications"
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            iconName: "refresh"
            iconColor: "white"
            toolTip: qsTr("refresh")
            shortcutText: "F5"
            onClicked: notifications.refresh()
        }
    }

    NotificationListModel {
        id: notifications
        dataProvider: DataProvider
        since: UserDataProvider.appInstallDate
        localization: L10n
        analytics: Analytics
        urlOpener: UrlOpener
        onToast: text => notice.show(text)
    }

    Shortcut {
        sequences: ["F5", "Ctrl+R"]
        enabled: page.visible && (!page.StackView.view || page.StackView.status === StackView.Active)
        onActivated: notifications.refresh()
    }

    Rectangle {
        id: newBar
        objectName: "newNotificationsBar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        visible: notifications.showNewBar && notifications.count > 0
        height: visible ? Math.max(barText.implicitHeight, markAll.implicitHeight) + 16 : 0
        color: page.colors.pageBackground

        Text {
            id: barText
            anchors.left: parent.left
            anchors.leftMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            text: notifications.newBarText
            textFormat: Text.StyledText
            color: page.colors.generalText
            font.pixelSize: 14
        }
        AppButton {
            id: markAll
            objectName: "markAllAsRead"
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            flat: true
            highlighted: true
            Material.accent: notifications.offline ? page.colors.appPrimary : page.colors.set2
            text: notifications.offline ? qsTr("mark_all_as_read") : "Mark all as read"
            font.pixelSize: 12
            font.bold: true
            font.capitalization: Font.MixedCase
            onClicked: notifications.markAllRead()
        }
    }

    ListView {
        id: list
        objectName: "notificationList"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: newBar.bottom
        anchors.bottom: parent.bottom
        clip: true
        focus: true
        activeFocusOnTab: true
        keyNavigationEnabled: true
        boundsBehavior: Flickable.StopAtBounds
        model: notifications
        visible: notifications.status === NotificationListModel.Ready && notifications.count > 0
        ScrollBar.vertical: ScrollBar {}

        delegate: NotificationRow {
            width: list.width
            current: ListView.isCurrentItem
            offline: notifications.offline
            onOpened: index => page.openRow(index)
            onActionRequested: index => notifications.runAction(index)
            onMenuRequested: (index, x, y) => page.offerDelete(index, this, x, y)
        }
        // The next page once the end of the list comes into view.
        onAtYEndChanged: if (atYEnd)
                             notifications.fetchMoreRows()
        onCountChanged: if (currentIndex < 0 && count > 0)
                            currentIndex = 0

        Keys.onReturnPressed: page.openRow(currentIndex)
        Keys.onEnterPressed: page.openRow(currentIndex)
        Keys.onDeletePressed: notifications.remove(currentIndex)
        Keys.onMenuPressed: {
            const item = list.itemAtIndex(list.currentIndex)
            if (item)
                page.offerDelete(list.currentIndex, item, 16, item.height / 2)
        }
    }

    // The next page on its way, below the rows. (Not the list's footer: Qt 6.4 cannot make
    // an inline footer in a file of bound components.)
    BusyIndicator {
        objectName: "notificationsLoadingMore"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8
        running: notifications.loadingMore
        visible: running
        Material.accent: page.colors.appPrimary
    }
    BusyIndicator {
        objectName: "notificationsLoading"
        anchors.centerIn: parent
        running: notifications.status === NotificationListModel.Loading
        visible: running
        Material.accent: page.colors.appPrimary
    }
    EmptyNotification {
        anchors.centerIn: parent
        visible: notifications.status === NotificationListModel.Ready && notifications.count === 0
    }
    ErrorState {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 420)
        visible: notifications.status === NotificationListModel.Failed
        message: notifications.errorText
        onRetryRequested: notifications.refresh()
    }

    // Deleting is offered, not done, on a right click or a long press.
    Menu {
        id: deleteMenu
        objectName: "deleteNotificationMenu"
        property int row: -1

        background: Rectangle {
            implicitWidth: 220
            color: page.colors.dialog
            border.color: page.colors.textFieldBorder
            radius: 4
        }
        MenuItem {
            objectName: "deleteNotification"
            height: 60
            text: "Delete Notification"
            contentItem: Text {
                leftPadding: 16
                text: "Delete Notification"
                color: "#CF3640"
                font.pixelSize: 15
                verticalAlignment: Text.AlignVCenter
            }
            onTriggered: notifications.remove(deleteMenu.row)
        }
    }

    Notice {
        id: notice
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24
    }
}
