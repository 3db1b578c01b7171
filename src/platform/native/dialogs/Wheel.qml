// One wheel of the date and time picker: a column of numbers or names, turned by the
// wheel, a drag, or Up and Down once it has the focus.
import QtQuick
import QtQuick.Controls

Tumbler {
    id: wheel

    property real s: 0.4
    property var labels: null // names in place of numbers
    property int first: 0
    activeFocusOnTab: true
    visibleItemCount: 3
    width: 220 * s
    height: 3 * 110 * s
    wrap: true
    delegate: Text {
        text: wheel.labels ? wheel.labels[index] : String(index + wheel.first).padStart(2, "0")
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.family: "Manrope"
        font.bold: Tumbler.displacement > -0.5 && Tumbler.displacement < 0.5
        font.pixelSize: 44 * wheel.s
        color: font.bold ? "#6950A1" : "#666666"
        opacity: 1.0 - Math.abs(Tumbler.displacement) / (wheel.visibleItemCount / 2 + 0.5)
    }
    background: Rectangle {
        color: "#F4F2F9"
        radius: 32 * wheel.s
        border.width: wheel.activeFocus ? Math.max(2, 6 * wheel.s) : 0
        border.color: "#00B8DE"
    }
    Keys.onUpPressed: currentIndex = (currentIndex - 1 + count) % count
    Keys.onDownPressed: currentIndex = (currentIndex + 1) % count
}
