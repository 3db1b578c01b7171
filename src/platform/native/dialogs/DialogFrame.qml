// What every dialog stands on: a dim cover over the app that takes its presses, and a
// plain card in the app's look. Sizes are design pixels of a 1242 wide screen times s.
import QtQuick

Item {
    id: frame

    default property alias content: column.data
    property bool dark: false
    property bool cancelable: false
    readonly property real s: width > 0 ? width / 1242 : 0.4
    readonly property color cardColor: dark ? "#272732" : "#FFFFFF"
    readonly property color textColor: dark ? "#FFFFFF" : "#272732"
    readonly property color secondaryColor: dark ? "#C9C6D6" : "#666666"
    signal outside()

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        onClicked: frame.outside()
        onWheel: (wheel) => wheel.accepted = true
    }
    Rectangle {
        anchors.fill: parent
        color: "#000000"
        opacity: 0.45
    }
    Rectangle {
        id: card
        objectName: "card"
        anchors.centerIn: parent
        width: Math.min(frame.width - 2 * 70 * frame.s, 1000 * frame.s)
        height: column.implicitHeight + 2 * 60 * frame.s
        radius: 40 * frame.s
        color: frame.cardColor
        // Presses on the card are the card's, not the cover's.
        MouseArea { anchors.fill: parent }
        Column {
            id: column
            x: 60 * frame.s
            y: 60 * frame.s
            width: card.width - 2 * 60 * frame.s
            spacing: 36 * frame.s
        }
    }
}
