pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Quran.Core

// The tajweed colour key of the reading views: the choice of palette, then one row per
// rule with its colour, its name, what it is and a word of the text drawn as the verse
// cards draw it. Choosing a palette stores it, and every card open recolours with it.
// Across a narrow window it spans the width; on a wider one it keeps to a sheet's width,
// centred at the bottom, and scrolls when the window is too low for it.
Drawer {
    id: sheet

    property real textScale: 1
    readonly property real maxWidth: 640
    readonly property AppColors colors: ThemeProvider.colors
    readonly property alias rules: legend

    objectName: "tajweedLegendSheet"
    edge: Qt.BottomEdge
    height: parent ? Math.min(implicitContentHeight + 24, parent.height * 0.9) : 0
    width: parent ? Math.min(parent.width, maxWidth) : 0
    x: parent ? (parent.width - width) / 2 : 0
    modal: true
    // Opened by its button only: dragging up from the window's bottom edge must not open it.
    interactive: opened
    Overlay.modal: Scrim {
        wholeWindow: true
    }
    dim: true

    TajweedLegendModel {
        id: legend
        palette: UserDataProvider.tajweedPalette
        dark: sheet.colors.isDark
        arabicFont: UserDataProvider.arabicFontFamily
        quranScript: DataProvider.quranScript
        fonts: Fonts
    }

    // Drawn without an elevation effect so the sheet also shows on the software scene graph.
    background: Rectangle {
        color: sheet.colors.background
        radius: 12
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: parent.radius
            color: parent.color
        }
    }

    // The palette in use has the keyboard; the other is one Tab away.
    onOpened: {
        if (highContrastChoice.chosen)
            highContrastChoice.forceActiveFocus(Qt.TabFocusReason)
        else
            standardChoice.forceActiveFocus(Qt.TabFocusReason)
    }

    component PaletteChoice: AbstractButton {
        id: choice
        // The number the preference keeps (0 standard, 1 high contrast).
        required property int paletteNumber
        required property string label
        property string detail: ""
        readonly property bool chosen: UserDataProvider.tajweedPalette === paletteNumber
        width: parent ? parent.width : 0
        implicitHeight: Math.max(48, texts.implicitHeight + 12)
        focusPolicy: Qt.StrongFocus
        hoverEnabled: true
        Accessible.role: Accessible.RadioButton
        Accessible.name: label
        Accessible.checked: chosen
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()
        onClicked: UserDataProvider.setTajweedPalette(paletteNumber)
        background: Rectangle {
            radius: 6
            color: choice.hovered ? sheet.colors.hoverTint : "transparent"
            border.width: choice.visualFocus ? 2 : 0
            border.color: sheet.colors.generalText
        }
        contentItem: Item { // qmllint disable deferred-property-id
            RadioButton {
                id: radio
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                focusPolicy: Qt.NoFocus
                checked: choice.chosen
                // The theme's primary colour; on the dark themes it would vanish on the sheet.
                Material.accent: sheet.colors.isDark ? sheet.colors.set2 : sheet.colors.appPrimary
                onClicked: choice.clicked()
            }
            Column {
                id: texts
                anchors.left: radio.right
                anchors.leftMargin: 4
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                Text {
                    width: parent.width
                    text: choice.label
                    color: sheet.colors.generalText
                    font.pixelSize: 15 * sheet.textScale
                }
                Text {
                    width: parent.width
                    visible: text.length > 0
                    wrapMode: Text.Wrap
                    text: choice.detail
                    color: sheet.colors.secondaryText
                    font.pixelSize: 13 * sheet.textScale
                }
            }
        }
    }

    contentItem: Column { // qmllint disable deferred-property-id
        BottomSheetTop {
            id: top
            width: parent.width
            title: qsTr("tajweed_legend")
            textScale: sheet.textScale
            raised: body.contentY > 0
        }

        Flickable {
            id: body
            objectName: "legendBody"
            width: parent.width
            // The sheet is at most nine tenths of the window; the rest scrolls.
            height: Math.min(contentHeight,
                             (sheet.parent ? sheet.parent.height * 0.9 : contentHeight) - top.height - 24)
            implicitHeight: contentHeight
            contentHeight: rows.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}

            Column {
                id: rows
                x: 16
                width: body.width - 32
                bottomPadding: 8

                PaletteChoice {
                    id: standardChoice
                    objectName: "standardPalette"
                    paletteNumber: 0
                    label: qsTr("tajweed_palette_standard")
                }
                PaletteChoice {
                    id: highContrastChoice
                    objectName: "highContrastPalette"
                    paletteNumber: 1
                    label: qsTr("tajweed_palette_high_contrast")
                    detail: qsTr("tajweed_palette_high_contrast_detail")
                }

                Rectangle {
                    width: parent.width
                    height: 1
                    color: sheet.colors.textFieldBorder
                }

                Repeater {
                    id: ruleRows
                    objectName: "ruleRows"
                    model: legend

                    Item {
                        id: ruleRow
                        required property int index
                        required property string nameKey
                        required property string descriptionKey
                        required property string example
                        required property color colour

                        objectName: "rule" + index
                        width: rows.width
                        implicitHeight: Math.max(ruleTexts.implicitHeight, exampleWord.implicitHeight) + 16
                        Accessible.role: Accessible.StaticText
                        Accessible.name: qsTr(nameKey) + ". " + qsTr(descriptionKey)

                        Rectangle {
                            id: swatch
                            objectName: "swatch"
                            anchors.left: parent.left
                            anchors.leftMargin: 6
                            y: 8 + (nameText.implicitHeight - height) / 2
                            width: 16 * sheet.textScale
                            height: width
                            radius: width / 2
                            color: ruleRow.colour
                        }

                        Column {
                            id: ruleTexts
                            anchors.left: swatch.right
                            anchors.leftMargin: 12
                            anchors.right: exampleWord.left
                            anchors.rightMargin: 12
                            y: 8
                            spacing: 2
                            Text {
                                id: nameText
                                width: parent.width
                                text: qsTr(ruleRow.nameKey)
                                color: sheet.colors.generalText
                                font.pixelSize: 15 * sheet.textScale
                                font.weight: Font.DemiBold
                                wrapMode: Text.Wrap
                            }
                            Text {
                                width: parent.width
                                text: qsTr(ruleRow.descriptionKey)
                                color: sheet.colors.secondaryText
                                font.pixelSize: 13 * sheet.textScale
                                wrapMode: Text.Wrap
                            }
                        }

                        // One word, drawn by the cards' own item so it shows exactly as in the text.
                        VerseWordsItem {
                            id: exampleWord
                            objectName: "example"
                            anchors.right: parent.right
                            y: 8
                            width: 120 * sheet.textScale
                            height: implicitHeight
                            visible: ruleRow.example.length > 0
                            shapes: WordShapes
                            words: visible ? [ruleRow.example] : []
                            tajweed: true
                            tajweedPalette: UserDataProvider.tajweedPalette
                            tajweedDark: sheet.colors.isDark
                            fontFamily: Fonts.family(UserDataProvider.arabicFontFamily)
                            fontSize: 30 * sheet.textScale
                            textColor: sheet.colors.generalText
                            fillColor: sheet.colors.background
                        }
                    }
                }
            }
        }
    }
}
