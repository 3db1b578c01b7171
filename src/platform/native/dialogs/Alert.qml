// An alert: a title, a message and its options in the order given. Two options stand side
// by side, any other number one above the other. The choice is reported counted from 0.
import QtQuick

DialogFrame {
    id: alert

    property string title
    property string message
    property var options: [] // [{label, style}]
    signal event(string name, var a, var b)

    function focusFirst() {
        if (buttons.count > 0)
            buttons.itemAt(preferred()).forceActiveFocus()
    }
    // The positive option has the focus at first, else the first.
    function preferred() {
        for (let i = 0; i < options.length; ++i)
            if (options[i].style === 1)
                return i
        return 0
    }
    function move(step) {
        for (let i = 0; i < buttons.count; ++i)
            if (buttons.itemAt(i).activeFocus) {
                buttons.itemAt((i + step + buttons.count) % buttons.count).forceActiveFocus()
                return
            }
        focusFirst()
    }

    DialogText { heading: true; s: alert.s; text: alert.title; color: alert.textColor }
    DialogText { s: alert.s; text: alert.message; color: alert.secondaryColor }
    Item { width: 1; height: 6 * alert.s }
    Grid {
        id: grid
        width: parent.width
        columns: alert.options.length === 2 ? 2 : 1
        spacing: 30 * alert.s
        Repeater {
            id: buttons
            model: alert.options
            DialogButton {
                objectName: "option" + index
                width: (grid.width - (grid.columns - 1) * grid.spacing) / grid.columns
                s: alert.s
                dark: alert.dark
                label: modelData.label
                actionStyle: modelData.style
                onClicked: alert.event("choice", index, null)
                Keys.onLeftPressed: alert.move(-1)
                Keys.onUpPressed: alert.move(-1)
                Keys.onRightPressed: alert.move(1)
                Keys.onDownPressed: alert.move(1)
            }
        }
    }
}
