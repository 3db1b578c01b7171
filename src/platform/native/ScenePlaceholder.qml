// Stands in for the scene until one is attached: the brand's purple with a white card.
import QtQuick

Rectangle {
    color: "#5b2a86"

    Rectangle {
        anchors.centerIn: parent
        width: parent.width * 0.6
        height: parent.height * 0.3
        radius: width * 0.04
        color: "white"
    }
}
