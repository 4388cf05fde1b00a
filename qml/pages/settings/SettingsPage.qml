pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Dialogs
import Quran.Core
import Quran.Ui

// The settings: the interface language, what a verse shows, translations and glosses,
// the theme, the Arabic font and script and the sizes, the reciters and where their files
// are kept. Every control writes at once; the sizes reach the open views when the slider
// rests or is let go.
Page {
    id: page

    readonly property AppColors colors: ThemeProvider.colors
    readonly property real textScale: TextScaling.factor(Window.width)
    readonly property alias settings: settings
    readonly property alias translationsSheet: translationsLoader
    readonly property alias wordByWordSheet: wbwLoader

    signal closeRequested

    function openTranslations() {
        translationsLoader.active = true
        const sheet = translationsLoader.item as TranslationsListPage
        sheet.open()
    }
    function openWordByWord() {
        wbwLoader.active = true
        const sheet = wbwLoader.item as WBWDownloadPage
        sheet.open()
    }
    function openFonts() {
        fontLoader.active = true
        const dialog = fontLoader.item as FontChangeDialogue
        dialog.showFontChangeDialogue()
    }
    function openReciters() {
        recitersLoader.active = true
        const sheet = recitersLoader.item as AudioManagerPage
        sheet.show()
    }

    objectName: "settingsPage"
    focus: true
    background: Rectangle {
        color: page.colors.pageBackground
    }

    SettingsState {
        id: settings
        localization: L10n
        theme: ThemeProvider
        userData: UserDataProvider
        analytics: Analytics
    }

    header: Rectangle {
        implicitHeight: 56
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
            onClicked: page.closeRequested()
        }
        Text {
            objectName: "title"
            anchors.left: back.right
            anchors.leftMargin: 8
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignLeft
            text: qsTr("menu_settings")
            color: "white"
            elide: Text.ElideRight
            font.pixelSize: 18 * page.textScale
            font.weight: Font.DemiBold
        }
    }

    component SectionTitle: Text {
        width: parent ? parent.width : 0
        topPadding: 20
        bottomPadding: 6
        leftPadding: 16
        rightPadding: 16
        horizontalAlignment: Text.AlignLeft
        color: page.colors.set2
        font.pixelSize: 14 * page.textScale
        font.weight: Font.Bold
    }

    // A row that opens something: its title, what it is set to now, and an icon.
    component LinkRow: AbstractButton {
        id: link
        property string title
        property string value
        property string glyph: "chevron_right"
        width: parent ? parent.width : 0
        implicitHeight: Math.max(56, texts.implicitHeight + 20)
        hoverEnabled: true
        focusPolicy: Qt.StrongFocus
        Accessible.name: title
        Accessible.description: value
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()
        background: Rectangle {
            color: link.hovered ? page.colors.hoverTint : "transparent"
            border.width: link.visualFocus ? 2 : 0
            border.color: page.colors.generalText
        }
        contentItem: Item { // qmllint disable deferred-property-id
            Column {
                id: texts
                anchors.left: parent.left
                anchors.leftMargin: 16
                anchors.right: arrow.left
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignLeft
                    text: link.title
                    color: page.colors.generalText
                    wrapMode: Text.Wrap
                    font.pixelSize: 16 * page.textScale
                }
                Text {
                    width: parent.width
                    visible: text.length > 0
                    horizontalAlignment: Text.AlignLeft
                    textFormat: Text.PlainText
                    text: link.value
                    color: page.colors.secondaryText
                    wrapMode: Text.Wrap
                    font.pixelSize: 13 * page.textScale
                }
            }
            MaterialIcon {
                id: arrow
                anchors.right: parent.right
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                name: link.glyph
                color: page.colors.secondaryText
                // Turned with the layout, the chevron points into the reading direction.
                rotation: link.glyph === "chevron_right" && L10n.rightToLeft ? 180 : 0
            }
        }
    }

    component SwitchRow: AbstractButton {
        id: toggle
        property string title
        property bool on
        signal toggledTo(bool value)
        width: parent ? parent.width : 0
        implicitHeight: 52
        hoverEnabled: true
        focusPolicy: Qt.StrongFocus
        Accessible.role: Accessible.CheckBox
        Accessible.name: title
        Accessible.checked: on
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()
        onClicked: toggledTo(!on)
        background: Rectangle {
            color: toggle.hovered ? page.colors.hoverTint : "transparent"
            border.width: toggle.visualFocus ? 2 : 0
            border.color: page.colors.generalText
        }
        contentItem: Item { // qmllint disable deferred-property-id
            Text {
                anchors.left: parent.left
                anchors.leftMargin: 16
                anchors.right: box.left
                anchors.verticalCenter: parent.verticalCenter
                horizontalAlignment: Text.AlignLeft
                text: toggle.title
                color: page.colors.generalText
                wrapMode: Text.Wrap
                font.pixelSize: 16 * page.textScale
            }
            CheckBox {
                id: box
                anchors.right: parent.right
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                focusPolicy: Qt.NoFocus
                checked: toggle.on
                Material.accent: page.colors.isDark ? page.colors.set2 : page.colors.appPrimary
                onToggled: {
                    checked = Qt.binding(() => toggle.on)
                    toggle.toggledTo(!toggle.on)
                }
            }
        }
    }

    component ChoiceRow: Item {
        id: choice
        property string title
        property alias model: combo.model
        property alias currentIndex: combo.currentIndex
        property string textRole: "label"
        signal chosen(int index)
        width: parent ? parent.width : 0
        implicitHeight: 64
        Text {
            anchors.left: parent.left
            anchors.leftMargin: 16
            anchors.right: combo.left
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignLeft
            text: choice.title
            color: page.colors.generalText
            wrapMode: Text.Wrap
            font.pixelSize: 16 * page.textScale
        }
        ComboBox {
            id: combo
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(parent.width * 0.5, 320)
            textRole: choice.textRole
            Material.background: page.colors.background
            Material.foreground: page.colors.generalText
            onActivated: index => choice.chosen(index)
        }
    }

    component SizeRow: Item {
        id: sizeRow
        property string title
        property real value
        signal moved(real value)
        width: parent ? parent.width : 0
        implicitHeight: 76
        Text {
            id: sizeTitle
            anchors.left: parent.left
            anchors.leftMargin: 16
            anchors.top: parent.top
            anchors.topMargin: 8
            text: sizeRow.title + "  " + Math.round(sizeRow.value)
            color: page.colors.generalText
            font.pixelSize: 16 * page.textScale
        }
        Slider {
            id: slider
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 8
            anchors.rightMargin: 8
            anchors.top: sizeTitle.bottom
            from: UserDataProvider.minFontSize
            to: UserDataProvider.maxFontSize
            stepSize: 1
            value: sizeRow.value
            Material.accent: page.colors.set2
            Accessible.name: sizeRow.title
            onMoved: sizeRow.moved(value)
            onPressedChanged: if (!pressed)
                settings.commitSizes()
        }
    }

    Flickable {
        id: flick
        anchors.fill: parent
        contentHeight: column.implicitHeight + 24
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: column
            objectName: "settingsList"
            width: Math.min(flick.width, 760)
            x: (flick.width - width) / 2

            SectionTitle {
                // The section names are the app's own, in every language.
                text: "General"
            }
            ChoiceRow {
                objectName: "languageRow"
                title: qsTr("pref_settings_choose_language")
                model: settings.languages
                textRole: "name"
                currentIndex: settings.languageIndex
                onChosen: index => settings.chooseLanguage(index)
            }
            SwitchRow {
                objectName: "arabicRow"
                title: qsTr("pref_showarabic")
                on: UserDataProvider.isArabicOn
                onToggledTo: value => UserDataProvider.setIsArabicOn(value)
            }
            SwitchRow {
                objectName: "translationRow"
                title: qsTr("pref_show_translation")
                on: UserDataProvider.isTranslationOn
                onToggledTo: value => UserDataProvider.setIsTranslationOn(value)
            }
            LinkRow {
                objectName: "translationsRow"
                title: qsTr("pref_translations") + "/" + qsTr("pref_tafsir")
                value: ContentDownloads.selectedTranslationNames
                onClicked: page.openTranslations()
            }
            SwitchRow {
                objectName: "wordByWordRow"
                title: qsTr("pref_showwordbyword")
                on: UserDataProvider.isWBWOn
                onToggledTo: value => UserDataProvider.setIsWBWOn(value)
            }
            LinkRow {
                objectName: "wordByWordLanguageRow"
                title: qsTr("word_by_word_language")
                value: ContentDownloads.currentWBWName
                onClicked: page.openWordByWord()
            }

            SectionTitle {
                text: qsTr("pref_apperance")
            }
            ChoiceRow {
                objectName: "themeRow"
                title: qsTr("pref_theme")
                model: settings.themes
                currentIndex: settings.themeIndex
                onChosen: index => settings.chooseTheme(index)
            }
            SwitchRow {
                objectName: "tajweedRow"
                title: qsTr("pref_showtajweed")
                on: UserDataProvider.isTajweedOn
                onToggledTo: value => UserDataProvider.setIsTajweedOn(value)
            }
            LinkRow {
                objectName: "fontRow"
                title: qsTr("pref_arabic_font")
                value: settings.fontText
                onClicked: page.openFonts()
            }
            SizeRow {
                objectName: "arabicSizeRow"
                title: qsTr("pref_arabic_font_size")
                value: settings.arabicSize
                onMoved: value => settings.arabicSize = value
            }
            SizeRow {
                objectName: "translationSizeRow"
                title: qsTr("pref_translation_font_size")
                value: settings.translationSize
                onMoved: value => settings.translationSize = value
            }

            SectionTitle {
                text: "Miscellaneous"
            }
            LinkRow {
                objectName: "recitersRow"
                title: qsTr("pref_audio_manager")
                glyph: "music_note"
                onClicked: page.openReciters()
            }
            LinkRow {
                id: audioRow
                objectName: "audioDirectoryRow"
                title: "Custom Audio Directory"
                value: settings.audioDirectory
                glyph: "folder_open"
                onClicked: folderDialog.open()
            }
            AppButton {
                objectName: "resetAudioDirectory"
                visible: settings.hasCustomAudioDirectory
                anchors.right: parent.right
                anchors.rightMargin: 12
                flat: true
                highlighted: true
                text: "Reset to default".toUpperCase()
                onClicked: settings.resetAudioDirectory()
            }
        }
    }

    FolderDialog {
        id: folderDialog
        title: qsTr("choose_audio_dir")
        onAccepted: {
            const problem = settings.chooseAudioDirectory(selectedFolder)
            if (problem.length > 0)
                notice.show(problem)
        }
    }

    Loader {
        id: translationsLoader
        active: false
        source: "TranslationsListPage.qml"
    }
    Loader {
        id: wbwLoader
        active: false
        source: "WBWDownloadPage.qml"
    }
    Loader {
        id: fontLoader
        active: false
        sourceComponent: FontChangeDialogue {
            parent: Overlay.overlay
        }
    }
    Loader {
        id: recitersLoader
        active: false
        sourceComponent: AudioManagerPage {
            parent: Overlay.overlay
        }
    }

    Connections {
        target: ContentDownloads
        function onNotice(text: string) {
            notice.show(text)
        }
    }

    Notice {
        id: notice
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24
        duration: 5000
    }
}
