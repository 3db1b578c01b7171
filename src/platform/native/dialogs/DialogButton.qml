// A pill of a dialog: filled purple when positive, red when destructive, outlined
// otherwise. It takes the focus with Tab and the arrows, and Enter or Space presses it.
import QtQuick

Rectangle {
    id: button

    property string label
    property int actionStyle: 0 // default, positive, cancel, destructive
    property real s: 0.4
    property bool dark: false
    signal clicked()

    readonly property bool filled: actionStyle === 1 || actionStyle === 3
    readonly property color tone: actionStyle === 3 ? "#F05139" : (dark ? "#FFD200" : "#6950A1")
    readonly property bool down: area.pressed

    implicitHeight: 130 * s
    height: implicitHeight
    radius: height / 2
    activeFocusOnTab: true
    color: filled ? (down ? Qt.darker(tone, 1.25) : tone) : (down ? (dark ? "#3A3648" : "#F4F2F9") : "transparent")
    border.width: filled ? 0 : Math.max(1, 4 * s)
    border.color: actionStyle === 2 ? (dark ? "#8A8799" : "#E4E2EA") : tone

    Rectangle {
        // The focus ring, for the keyboard.
        anchors.fill: parent
        anchors.margins: -8 * button.s
        radius: height / 2
        color: "transparent"
        border.width: Math.max(2, 6 * button.s)
        border.color: "#00B8DE"
        visible: button.activeFocus
    }
    Text {
        anchors.centerIn: parent
        width: parent.width - 40 * button.s
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        text: button.label
        font.family: "Quicksand"
        font.bold: true
        font.pixelSize: 48 * button.s
        color: button.filled ? (button.dark && button.actionStyle !== 3 ? "#272732" : "#FFFFFF")
                             : (button.actionStyle === 2 ? (button.dark ? "#FFFFFF" : "#666666") : button.tone)
    }
    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: button.clicked()
    }
    Keys.onReturnPressed: button.clicked()
    Keys.onEnterPressed: button.clicked()
    Keys.onSpacePressed: button.clicked()
}
