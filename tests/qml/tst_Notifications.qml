import QtQuick
import QtQuick.Controls
import QtTest
import Quran.Core
import Quran.Ui

// The notification screens against the built content server with its demo announcements
// (the runner starts it for this file): the list, the details, the home banner and the
// update gate.
TestCase {
    id: testCase
    name: "Notifications"
    when: windowShown

    Component {
        id: gateComponent
        ForceUpdatePage {
            width: 480
            height: 640
        }
    }

    function makeApp() {
        const component = Qt.createComponent("qrc:/Quran/Ui/MainApp.qml")
        compare(component.status, Component.Ready, component.errorString())
        const app = createTemporaryObject(component, null)
        verify(app)
        tryCompare(app.stack, "busy", false)
        // Keys go to the window that has the focus: this frame, not the test's own.
        app.requestActivate()
        tryVerify(() => app.active)
        return app
    }

    // The home rail's notifications area.
    function openList(app) {
        const home = app.stack.currentItem
        const destination = findChild(home, "railDestination1")
        // The rail's column places its buttons on the first frame.
        tryVerify(() => destination.mapToItem(null, 0, 0).y !== findChild(home, "railDestination0").mapToItem(null, 0, 0).y)
        mouseClick(destination)
        tryVerify(() => home.currentArea && home.currentArea.objectName === "notificationPage")
        const page = home.currentArea
        tryVerify(() => page.model.status === NotificationListModel.Ready, 20000)
        return page
    }

    function rowOf(page, title) {
        for (let i = 0; i < page.model.count; ++i) {
            const item = page.list.itemAtIndex(i)
            if (item && item.title === title)
                return item
        }
        return null
    }

    function closeAll(app) {
        while (app.stack.depth > 1)
            app.stack.pop(null, StackView.Immediate)
    }

    function test_theListOpensMarksAndDeletes() {
        const app = makeApp()
        const page = openList(app)
        verify(!page.model.offline)
        tryCompare(page.model, "count", 6)
        const list = findChild(page, "notificationList")
        verify(list.visible)
        compare(findChild(page, "emptyNotification").visible, false)

        // Delete is offered on a right click and done from the menu.
        const doomed = rowOf(page, "Read with the keyboard")
        verify(doomed)
        const before = page.model.count
        mouseClick(doomed, 40, 20, Qt.RightButton)
        tryCompare(page.deleteMenu, "opened", true)
        mouseClick(findChild(page.deleteMenu.contentItem, "deleteNotification"))
        tryCompare(page.model, "count", before - 1)
        tryVerify(() => rowOf(page, "Read with the keyboard") === null)

        // A click opens the details; the row is read when the list shows again.
        list.positionViewAtBeginning()
        const first = list.itemAtIndex(0)
        const title = first.title
        mouseClick(first, 40, 20)
        tryCompare(app.stack, "busy", false)
        const details = app.stack.currentItem
        compare(details.objectName, "notificationDetails")
        tryCompare(details.state, "status", NotificationDetailsState.Ready)
        compare(findChild(details, "notificationTitle").text, title)
        verify(findChild(details, "notificationBody").text.length > 0)
        mouseClick(findChild(details, "backButton"))
        tryCompare(app.stack, "depth", 1)
        tryCompare(app.stack, "busy", false)
        verify(list.itemAtIndex(0).isRead)

        findChild(page, "markAllAsRead").clicked()
        tryCompare(findChild(page, "newNotificationsBar"), "visible", false)
        for (let i = 0; i < page.model.count; ++i)
            tryVerify(() => !list.itemAtIndex(i) || list.itemAtIndex(i).isRead)
        closeAll(app)
    }

    function test_theKeyboardWalksTheListAndRefreshes() {
        const app = makeApp()
        const page = openList(app)
        const list = findChild(page, "notificationList")
        list.forceActiveFocus()
        compare(list.currentIndex, 0)
        keyClick(Qt.Key_Down)
        compare(list.currentIndex, 1)
        const count = page.model.count
        keyClick(Qt.Key_F5)
        tryVerify(() => page.model.status === NotificationListModel.Ready && page.model.count === count, 20000)
        keyClick(Qt.Key_Return)
        tryCompare(app.stack, "depth", 2)
        tryCompare(app.stack.currentItem.state, "status", NotificationDetailsState.Ready)
        closeAll(app)
    }

    function test_anAnnouncementThatIsNotStoredSaysSo() {
        const app = makeApp()
        verify(Routes.openNamed("notificationDetails", {"announcementId": 4242}))
        tryCompare(app.stack, "busy", false)
        const details = app.stack.currentItem
        tryCompare(details.state, "status", NotificationDetailsState.NotFound)
        verify(findChild(details, "notificationNotFound").visible)
        closeAll(app)
    }

    function test_theFeaturedBannerOpensAndGoesAway() {
        const app = makeApp()
        tryVerify(() => DataProvider.hasFeaturedAnnouncement, 20000)
        const banner = findChild(app.stack.currentItem, "featuredBanner")
        verify(banner)
        tryCompare(banner, "visible", true)
        compare(findChild(banner, "featuredTitle").text, "Listen while you read")

        mouseClick(banner, 60, banner.height / 2)
        tryCompare(app.stack, "depth", 2)
        tryCompare(app.stack, "busy", false)
        const details = app.stack.currentItem
        tryCompare(details.state, "status", NotificationDetailsState.Ready)
        compare(details.state.title, "Listen while you read")
        verify(details.state.thumbnail.toString().endsWith("/demo-media/recitation.svg"))
        const picture = findChild(details, "notificationThumbnail")
        verify(picture.visible)
        closeAll(app)

        mouseClick(findChild(banner, "dismissFeatured"))
        tryCompare(banner, "visible", false)
        verify(!DataProvider.hasFeaturedAnnouncement)
    }

    // The gate takes the keyboard and offers only the update.
    function test_theUpdateGateOffersOnlyTheDownload() {
        const gate = createTemporaryObject(gateComponent, testCase)
        verify(gate)
        const button = findChild(gate, "updateButton")
        compare(button.text, "UPDATE")
        tryVerify(() => button.activeFocus)
        keyClick(Qt.Key_Escape)
        keyClick(Qt.Key_Tab)
        verify(button.activeFocus)
    }
}
