// A one-column list picker: the rows, one of them chosen, and cancel and accept below.
// Up and Down move the choice, Enter accepts it.
import QtQuick

DialogFrame {
    id: picker

    property string title
    property string cancelLabel
    property string acceptLabel
    property var options: []
    property alias current: list.currentIndex
    signal event(string name, var a, var b)

    function focusFirst() { list.forceActiveFocus() }

    DialogText { heading: true; s: picker.s; text: picker.title; color: picker.textColor }
    ListView {
        id: list
        objectName: "rows"
        width: parent.width
        height: Math.min(count, 5) * 120 * picker.s
        clip: true
        model: picker.options
        activeFocusOnTab: true
        keyNavigationWraps: false
        highlightMoveDuration: 0
        boundsBehavior: Flickable.StopAtBounds
        delegate: Rectangle {
            width: list.width
            height: 120 * picker.s
            radius: 32 * picker.s
            color: ListView.isCurrentItem ? "#F4F2F9" : "transparent"
            border.width: ListView.isCurrentItem && list.activeFocus ? Math.max(2, 6 * picker.s) : 0
            border.color: "#00B8DE"
            Text {
                anchors.verticalCenter: parent.verticalCenter
                x: 40 * picker.s
                width: parent.width - 80 * picker.s
                elide: Text.ElideRight
                text: modelData
                font.family: "Manrope"
                font.bold: parent.ListView.isCurrentItem
                font.pixelSize: 44 * picker.s
                color: parent.ListView.isCurrentItem ? "#6950A1" : "#272732"
            }
            MouseArea {
                anchors.fill: parent
                onClicked: list.currentIndex = index
                onDoubleClicked: picker.event("choice", index, null)
            }
        }
        Keys.onReturnPressed: picker.event("choice", currentIndex, null)
        Keys.onEnterPressed: picker.event("choice", currentIndex, null)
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
            onClicked: picker.event("choice", list.currentIndex, null)
        }
    }
}
