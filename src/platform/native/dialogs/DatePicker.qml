// The date and time picker: day, month and year wheels, hour and minute wheels, or both.
// Accepting reports the date and time shown; cancelling reports nothing chosen.
import QtQuick

DialogFrame {
    id: picker

    property string title
    property string acceptLabel
    property string cancelLabel
    property int mode: 0 // date, time, date and time
    property date initial: new Date()
    readonly property int firstYear: 1900
    readonly property var monthNames: ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"]
    signal event(string name, var a, var b)

    function focusFirst() { (mode === 1 ? hour : day).forceActiveFocus() }
    function daysIn(year, month) { return new Date(year, month + 1, 0).getDate() }
    function chosen() {
        const y = year.currentIndex + firstYear
        const m = month.currentIndex
        const d = Math.min(day.currentIndex + 1, daysIn(y, m))
        return new Date(y, m, d, mode === 0 ? 0 : hour.currentIndex, mode === 0 ? 0 : minute.currentIndex)
    }
    // The initial date is set once the picker exists.
    onInitialChanged: show()
    Component.onCompleted: show()
    function show() {
        day.currentIndex = initial.getDate() - 1
        month.currentIndex = initial.getMonth()
        year.currentIndex = initial.getFullYear() - firstYear
        hour.currentIndex = initial.getHours()
        minute.currentIndex = initial.getMinutes()
    }
    onOutside: if (cancelable) event("cancel", null, null)

    DialogText { heading: true; s: picker.s; text: picker.title; color: picker.textColor }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 24 * picker.s
        visible: picker.mode !== 1
        Wheel { id: day; objectName: "day"; s: picker.s; first: 1; model: picker.daysIn(year.currentIndex + picker.firstYear, month.currentIndex) }
        Wheel { id: month; objectName: "month"; s: picker.s; model: 12; labels: picker.monthNames }
        Wheel { id: year; objectName: "year"; s: picker.s; width: 260 * picker.s; first: picker.firstYear; model: 251 }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 24 * picker.s
        visible: picker.mode !== 0
        Wheel { id: hour; objectName: "hour"; s: picker.s; model: 24 }
        Wheel { id: minute; objectName: "minute"; s: picker.s; model: 60 }
    }
    Row {
        width: parent.width
        spacing: 30 * picker.s
        DialogButton {
            objectName: "cancel"
            width: (parent.width - parent.spacing) / 2
            s: picker.s
            actionStyle: 2
            label: picker.cancelLabel
            onClicked: picker.event("cancel", null, null)
        }
        DialogButton {
            objectName: "accept"
            width: (parent.width - parent.spacing) / 2
            s: picker.s
            actionStyle: 1
            label: picker.acceptLabel
            onClicked: picker.event("accept", picker.chosen(), null)
        }
    }
}
