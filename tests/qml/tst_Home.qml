import QtQuick
import QtTest
import Quran.Core
import Quran.Ui

TestCase {
    id: testCase
    name: "Home"
    width: 800
    height: 600
    visible: true
    when: windowShown

    Component {
        id: homeComponent
        Home {
            width: 800
            height: 600
        }
    }

    function test_titleComesFromTheInterfaceTexts() {
        const home = createTemporaryObject(homeComponent, testCase)
        verify(home)
        compare(qsTr("app_name"), "Quran Reader")
        compare(qsTr("no_such_key"), "no_such_key")
    }

    function test_rightToLeftLanguageMirrorsTheLayout() {
        verify(L10n.setLanguage("ar"))
        compare(L10n.rightToLeft, true)
        verify(L10n.setLanguage("en"))
        compare(L10n.rightToLeft, false)
    }
}
