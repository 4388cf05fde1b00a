pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Quran.Core
import Quran.Ui

// One tab of the library: the pins ("p") or the collections with "Last Read" ("c"). The
// arrows move through the folders, Enter opens one and F2 edits it; an empty pins tab
// says what pins are for.
FocusScope {
    id: tab

    property string type: "c"
    property real textScale: 1

    readonly property alias folders: folders
    readonly property alias list: list

    signal editRequested(string folderId)
    signal toast(string text)

    function activate(row: int) {
        const text = folders.activate(row)
        if (text.length > 0)
            tab.toast(text)
    }

    LibraryFolderModel {
        id: folders
        provider: BookmarkProvider
        dataProvider: DataProvider
        localization: L10n
        routes: Routes
        type: tab.type
    }

    ListView {
        id: list
        objectName: "folderList"
        anchors.fill: parent
        anchors.topMargin: 8
        clip: true
        focus: true
        activeFocusOnTab: true
        keyNavigationEnabled: true
        currentIndex: -1
        boundsBehavior: Flickable.StopAtBounds
        model: folders
        ScrollBar.vertical: ScrollBar {}
        Keys.onReturnPressed: tab.activate(currentIndex)
        Keys.onEnterPressed: tab.activate(currentIndex)
        Keys.onSpacePressed: tab.activate(currentIndex)
        Keys.onPressed: event => {
            if (event.key === Qt.Key_F2 && currentIndex >= 0) {
                const row = list.itemAtIndex(currentIndex) as LibraryCollectionItem
                if (row && !row.isLastRead)
                    tab.editRequested(row.folderId)
                event.accepted = true
            }
        }
        onActiveFocusChanged: if (activeFocus && currentIndex < 0 && count > 0)
            currentIndex = 0

        delegate: LibraryCollectionItem {
            width: ListView.view.width
            textScale: tab.textScale
            keyFocus: ListView.isCurrentItem && list.activeFocus
            onClicked: tab.activate(index)
            onEditRequested: id => tab.editRequested(id)
        }
    }

    EmptyLibrary {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 420)
        visible: tab.type === "p" && BookmarkProvider.loaded && folders.count === 0
        textScale: tab.textScale
    }
}
