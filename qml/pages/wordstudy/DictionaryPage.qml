pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quran.Core
import Quran.Ui

// The dictionary of roots: a letter and one of its roots chosen from two pickers, the
// root's count and every place it occurs, grouped by derived form.
Rectangle {
    id: page

    readonly property AppColors colors: ThemeProvider.colors
    readonly property real textScale: TextScaling.factor(Window.width)
    readonly property alias dictionary: dictionary
    readonly property alias picker: picker

    objectName: "dictionaryPage"
    color: colors.background
    focus: true

    CorpusAnalysisModel {
        id: analysis
        dataProvider: DataProvider
        localization: L10n
        routes: Routes
        analytics: Analytics
    }
    DictionaryState {
        id: dictionary
        dataProvider: DataProvider
        analysis: analysis
    }
    Component.onCompleted: dictionary.loadLetter(0)

    function pickLetter() {
        picker.target = "letter"
        picker.showFor(dictionary.letters, dictionary.letterIndex)
    }
    function pickRoot() {
        if (dictionary.roots.length === 0)
            return
        picker.target = "root"
        picker.showFor(dictionary.roots, dictionary.rootIndex)
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 56
            color: page.colors.appPrimary

            IconButton {
                id: back
                objectName: "backButton"
                anchors.left: parent.left
                anchors.leftMargin: 4
                anchors.verticalCenter: parent.verticalCenter
                iconName: "arrow_back"
                iconColor: "white"
                toolTip: qsTr("back")
                onClicked: Routes.back()
            }
            Text {
                anchors.left: back.right
                anchors.leftMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("dictionary_title")
                color: "white"
                font.pixelSize: 18 * page.textScale
                font.weight: Font.DemiBold
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 20
            Layout.bottomMargin: 0
            spacing: 20
            layoutDirection: Qt.RightToLeft

            component Selector: AbstractButton {
                id: selector
                required property string label
                Layout.fillWidth: true
                Layout.preferredHeight: 56
                activeFocusOnTab: true
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
                background: Rectangle {
                    radius: 10
                    color: selector.hovered ? page.colors.hoverTint : "transparent"
                    border.width: selector.activeFocus ? 3 : 3
                    border.color: selector.activeFocus ? page.colors.set2 : "#E0E0E0"
                }
                contentItem: Item {
                    Row {
                        anchors.centerIn: parent
                        spacing: 30
                        layoutDirection: Qt.RightToLeft
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: selector.text
                            color: page.colors.set2
                            font.family: Fonts.family(UserDataProvider.arabicFontFamily)
                            font.pixelSize: 20 * page.textScale
                        }
                        MaterialIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            name: "keyboard_arrow_down"
                            color: page.colors.set2
                            size: 16 * page.textScale
                        }
                    }
                }
                ToolTip.visible: hovered
                ToolTip.delay: 600
                ToolTip.text: label
            }

            Selector {
                objectName: "rootSelector"
                label: qsTr("dictionary_choose_root")
                text: dictionary.root
                focus: true
                onClicked: page.pickRoot()
            }
            Selector {
                objectName: "letterSelector"
                label: qsTr("dictionary_choose_letter")
                text: dictionary.letter
                onClicked: page.pickLetter()
            }
        }

        Text {
            objectName: "dictionaryMessage"
            Layout.fillWidth: true
            Layout.margins: 20
            visible: text.length > 0
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            text: dictionary.error.length > 0 ? dictionary.error
                : !dictionary.loading && dictionary.roots.length === 0 ? qsTr("dictionary_no_roots") : ""
            color: page.colors.secondaryText
        }

        CorpusAnalysisListWidget {
            id: list
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            analysis: analysis
            textScale: page.textScale
            KeyNavigation.up: list
        }
    }

    BusyIndicator {
        anchors.centerIn: parent
        running: dictionary.loading && analysis.total === 0
        visible: running
    }

    DictionaryDialogue {
        id: picker
        property string target
        parent: Overlay.overlay
        columns: dictionary.pickerColumns(page.Window.width)
        cellSpacing: dictionary.pickerSpacing(page.Window.width)
        onPicked: index => target === "letter" ? dictionary.loadLetter(index) : dictionary.loadRoot(index)
    }
}
