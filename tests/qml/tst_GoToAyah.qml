import QtQuick
import QtQuick.Controls
import QtTest
import Quran.Core
import Quran.Ui

// The go-to dialog's wheels and number fields follow the linking rules.
TestCase {
    id: testCase
    name: "GoToAyah"
    width: 900
    height: 700
    visible: true
    when: windowShown

    Component {
        id: dialogComponent
        GoToAyah {}
    }
    SignalSpy {
        id: done
        signalName: "done"
    }

    function openDialog(suraIndex, ayahIndex) {
        const dialog = createTemporaryObject(dialogComponent, testCase)
        verify(dialog)
        dialog.show(suraIndex, ayahIndex)
        tryCompare(dialog, "opened", true)
        done.target = dialog
        done.clear()
        return dialog
    }
    function wheel(dialog, name) {
        return findChild(dialog.contentItem, name)
    }
    function type(field, text) {
        field.forceActiveFocus()
        field.selectAll()
        keyClick(Qt.Key_Backspace)
        for (const c of text)
            keyClick(c)
    }

    function test_typingASuraOutOfRangeGoesToTheFirstSura() {
        const dialog = openDialog(-1, -1)
        const field = findChild(dialog.contentItem, "suraField")
        type(field, "12")
        compare(wheel(dialog, "suraWheel").currentIndex, 11)
        keyClick("0") // 120
        compare(field.text, "1")
        compare(wheel(dialog, "suraWheel").currentIndex, 0)
        compare(dialog.state.suraIndex, 0)
    }

    function test_lettersChangeNothing() {
        const dialog = openDialog(1, 4)
        const field = findChild(dialog.contentItem, "suraField")
        type(field, "ab")
        compare(field.text, "")
        compare(wheel(dialog, "suraWheel").currentIndex, 1)
        compare(wheel(dialog, "ayahWheel").currentIndex, 4)
    }

    // The reader turns one wheel; the others follow and stay where the rules put them.
    function test_wheelsFollowEachOther_data() {
        return [
            { tag: "sura 2 moves the page to its first page", wheel: "suraWheel", index: 1, sura: 1, ayah: 0, page: 1 },
            { tag: "page 3 moves sura and ayah to 2:6", wheel: "pageWheel", index: 2, sura: 1, ayah: 5, page: 2 },
            { tag: "ayah 5 of the first sura stays on page 1", wheel: "ayahWheel", index: 4, sura: 0, ayah: 4, page: 0 },
        ]
    }
    function test_wheelsFollowEachOther(data) {
        const dialog = openDialog(-1, -1)
        wheel(dialog, data.wheel).currentIndex = data.index
        wait(50) // any late index change of a wheel would show here
        compare(dialog.state.suraIndex, data.sura)
        compare(dialog.state.ayahIndex, data.ayah)
        compare(dialog.state.pageIndex, data.page)
        compare(wheel(dialog, "suraWheel").currentIndex, data.sura)
        compare(wheel(dialog, "ayahWheel").currentIndex, data.ayah)
        compare(wheel(dialog, "ayahWheel").count, dialog.state.ayahCount)
        compare(wheel(dialog, "pageWheel").currentIndex, data.page)
    }

    // The mouse turns the wheels as dragging does: a notch of the mouse wheel is one entry
    // on every wheel (down: the next one), and a click on an entry chooses it. Opened
    // without a current verse, at 1:1 on page 1.
    function test_theMouseTurnsEveryWheel_data() {
        return [
            { tag: "sura wheel down a notch", wheel: "suraWheel", notches: -1, sura: 1, ayah: 0, page: 1 },
            { tag: "sura wheel up stops at the first sura", wheel: "suraWheel", notches: 1, sura: 0, ayah: 0, page: 0 },
            { tag: "ayah wheel down a notch", wheel: "ayahWheel", notches: -1, sura: 0, ayah: 1, page: 0 },
            { tag: "ayah wheel up wraps to the last ayah", wheel: "ayahWheel", notches: 1, sura: 0, ayah: 6, page: 0 },
            { tag: "page wheel down a notch", wheel: "pageWheel", notches: -1, sura: 1, ayah: 0, page: 1 },
            { tag: "page wheel up wraps to the last page", wheel: "pageWheel", notches: 1, sura: 111, ayah: 0, page: 603 },
            { tag: "sura two rows down clicked", wheel: "suraWheel", rows: 2, sura: 2, ayah: 0, page: 49 },
            { tag: "ayah two rows down clicked", wheel: "ayahWheel", rows: 2, sura: 0, ayah: 2, page: 0 },
            { tag: "page two rows down clicked", wheel: "pageWheel", rows: 2, sura: 1, ayah: 5, page: 2 },
        ]
    }
    function test_theMouseTurnsEveryWheel(data) {
        const dialog = openDialog(-1, -1)
        const turned = wheel(dialog, data.wheel)
        const middle = turned.height / 2
        if (data.rows !== undefined)
            mouseClick(turned, turned.width / 2, middle + data.rows * turned.availableHeight / turned.visibleItemCount)
        else
            mouseWheel(turned, turned.width / 2, middle, 0, 120 * data.notches)
        tryCompare(turned, "moving", false)
        compare(dialog.state.suraIndex, data.sura)
        compare(dialog.state.ayahIndex, data.ayah)
        compare(dialog.state.pageIndex, data.page)
        compare(wheel(dialog, "suraWheel").currentIndex, data.sura)
        compare(wheel(dialog, "ayahWheel").currentIndex, data.ayah)
        compare(wheel(dialog, "pageWheel").currentIndex, data.page)
    }

    function test_withoutACurrentVerseThePageWheelAndGoButtonShow() {
        const dialog = openDialog(-1, -1)
        verify(wheel(dialog, "pageWheel").visible)
        const go = findChild(dialog.footer, "goButton")
        compare(go.text, "Go")
        wheel(dialog, "pageWheel").currentIndex = 41 // page 42: 2:253
        mouseClick(go)
        compare(done.count, 1)
        compare(done.signalArguments[0][0], 1)
        compare(done.signalArguments[0][1], 252)
        compare(done.signalArguments[0][2], 41)
        tryCompare(dialog, "visible", false)
    }

    function test_atACurrentVerseOnlySuraAndAyahShow() {
        const dialog = openDialog(1, 254)
        compare(wheel(dialog, "pageWheel").visible, false)
        compare(wheel(dialog, "suraWheel").currentIndex, 1)
        compare(wheel(dialog, "ayahWheel").currentIndex, 254)
        const doneButton = findChild(dialog.footer, "goButton")
        compare(doneButton.text, "Done")
        keyClick(Qt.Key_Escape)
        tryCompare(dialog, "visible", false)
        compare(done.count, 0)
    }

    // The software scene graph draws no layer effects; the go button must still show its
    // accent fill with a white label on it, not a white label on the dialog's white.
    function test_theGoButtonIsDrawnWithTheSoftwareRenderer() {
        const dialog = openDialog(-1, -1)
        const go = findChild(dialog.footer, "goButton")
        tryCompare(dialog, "opacity", 1) // the opening fade is over
        // grabImage crops at an item's own x and y, so the whole overlay is grabbed and
        // the button's pixels are found at its place in it.
        const overlay = dialog.parent
        waitForRendering(overlay)
        const image = grabImage(overlay)
        const pixel = (x, y) => {
            const at = go.mapToItem(overlay, x, y)
            return image.pixel(Math.round(at.x), Math.round(at.y))
        }
        const near = (c, d) => Math.abs(c.r - d.r) < 0.02 && Math.abs(c.g - d.g) < 0.02 && Math.abs(c.b - d.b) < 0.02
        const accent = ThemeProvider.colors.set2
        const fill = pixel(go.leftPadding / 2, go.height / 2)
        verify(near(fill, accent), "the fill is " + fill + ", not the accent " + accent)
        let label = 0
        for (let x = go.leftPadding; x < go.width - go.rightPadding; ++x) {
            for (let y = go.topPadding; y < go.height - go.bottomPadding; ++y) {
                if (near(pixel(x, y), Qt.rgba(1, 1, 1, 1)))
                    ++label
            }
        }
        verify(label > 10, "the white label stands on the fill")
    }
}
