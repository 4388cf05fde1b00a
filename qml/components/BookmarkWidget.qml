pragma ComponentBehavior: Bound
import QtQuick

// The marks of the folders that hold a verse, one small icon each in its folder's colour:
// a clock for "Last Read", a folder for a collection, a pin for a pin.
Row {
    id: marks

    // {type, color, title} per folder, as BookmarkProvider.tagsOf gives them.
    property var tags: []
    property real size: 20

    objectName: "bookmarkMarks"
    spacing: 2

    Repeater {
        model: marks.tags

        MaterialIcon {
            required property var modelData
            name: modelData.icon
            color: modelData.color
            size: marks.size
            Accessible.name: modelData.title
        }
    }
}
