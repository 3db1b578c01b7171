// An alert: a title, a message and its options in the order given. Two short options stand
// side by side, any other number one above the other. The choice is reported counted from 0.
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

    DialogText { id: heading; heading: true; s: alert.s; text: alert.title; color: alert.textColor }
    // A message too long for the screen scrolls, so that the card stays inside the window
    // and its options stay in reach.
    Flickable {
        id: body
        objectName: "message"
        readonly property real room: alert.height - 2 * 70 * alert.s - 2 * 60 * alert.s
            - (heading.visible ? heading.height + 36 * alert.s : 0) - 2 * 36 * alert.s
            - 6 * alert.s - grid.height
        width: parent.width
        height: Math.max(0, Math.min(contentHeight, room))
        visible: alert.message.length > 0
        contentWidth: width
        contentHeight: messageText.height
        clip: true
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        DialogText { id: messageText; width: body.width; s: alert.s; text: alert.message; color: alert.secondaryColor }
        Rectangle {
            // How far the message has scrolled.
            visible: body.interactive
            parent: body
            x: body.width - width
            y: body.visibleArea.yPosition * body.height
            width: Math.max(2, 8 * alert.s)
            height: body.visibleArea.heightRatio * body.height
            radius: width / 2
            color: "#E4E2EA"
        }
    }
    Item { width: 1; height: 6 * alert.s }
    Grid {
        id: grid
        width: parent.width
        // Two options stand side by side only while both labels fit their half.
        readonly property real half: (width - spacing) / 2 - 40 * alert.s
        columns: alert.options.length === 2 && first.width <= half && second.width <= half ? 2 : 1
        spacing: 30 * alert.s
        TextMetrics { id: first; font.family: "Quicksand"; font.bold: true; font.pixelSize: 48 * alert.s; text: alert.options.length > 0 ? alert.options[0].label : "" }
        TextMetrics { id: second; font.family: "Quicksand"; font.bold: true; font.pixelSize: 48 * alert.s; text: alert.options.length > 1 ? alert.options[1].label : "" }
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
