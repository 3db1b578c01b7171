// A short note near the bottom of the screen. It takes no presses.
import QtQuick

Item {
    id: toast

    property string message
    readonly property real s: width > 0 ? width / 1242 : 0.4
    signal event(string name, var a, var b)

    Rectangle {
        objectName: "note"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 260 * toast.s
        width: Math.min(label.implicitWidth + 2 * 60 * toast.s, toast.width - 2 * 50 * toast.s)
        height: label.height + 2 * 36 * toast.s
        radius: 50 * toast.s
        color: "#272732"
        opacity: 0.92
        Text {
            id: label
            anchors.centerIn: parent
            width: Math.min(implicitWidth, toast.width - 2 * 110 * toast.s)
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            text: toast.message
            font.family: "Manrope"
            font.pixelSize: 40 * toast.s
            color: "#FFFFFF"
        }
    }
}
