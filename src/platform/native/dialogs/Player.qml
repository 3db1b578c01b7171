// The video player laid over a rectangle of the app: the picture, and under it play and
// pause, the position and the time. Space plays and pauses, Left and Right step back and on.
import QtQuick

Rectangle {
    id: player

    property bool controls: true
    property bool playing: false
    property real position: 0 // ms
    property real duration: 0 // ms
    readonly property real s: Window.window ? Window.window.width / 1242 : 0.4
    signal event(string name, var a, var b)

    function focusFirst() { toggle.forceActiveFocus() }
    function clock(ms) {
        const seconds = Math.floor(ms / 1000)
        return Math.floor(seconds / 60) + ":" + String(seconds % 60).padStart(2, "0")
    }

    color: "#000000"
    Item {
        id: screen
        objectName: "screen"
        anchors.fill: parent
        anchors.bottomMargin: player.controls ? bar.height : 0
    }
    Rectangle {
        id: bar
        visible: player.controls
        anchors.bottom: parent.bottom
        width: parent.width
        height: 150 * player.s
        color: "#272732"
        Rectangle {
            id: toggle
            objectName: "toggle"
            x: 30 * player.s
            anchors.verticalCenter: parent.verticalCenter
            width: 110 * player.s
            height: width
            radius: width / 2
            color: area.pressed ? "#45346A" : "#6950A1"
            border.width: activeFocus ? Math.max(2, 6 * player.s) : 0
            border.color: "#00B8DE"
            activeFocusOnTab: true
            // A triangle to play, two bars to pause.
            Canvas {
                anchors.centerIn: parent
                width: parent.width * 0.42
                height: width
                property bool playing: player.playing
                onPlayingChanged: requestPaint()
                onPaint: {
                    const ctx = getContext("2d")
                    ctx.reset()
                    ctx.fillStyle = "#FFFFFF"
                    if (playing) {
                        ctx.fillRect(0, 0, width * 0.34, height)
                        ctx.fillRect(width * 0.66, 0, width * 0.34, height)
                    } else {
                        ctx.beginPath()
                        ctx.moveTo(width * 0.12, 0)
                        ctx.lineTo(width, height / 2)
                        ctx.lineTo(width * 0.12, height)
                        ctx.closePath()
                        ctx.fill()
                    }
                }
            }
            MouseArea { id: area; anchors.fill: parent; onClicked: player.event("toggle", null, null) }
            Keys.onSpacePressed: player.event("toggle", null, null)
            Keys.onReturnPressed: player.event("toggle", null, null)
            Keys.onLeftPressed: player.event("seek", Math.max(0, player.position - 5000), null)
            Keys.onRightPressed: player.event("seek", Math.min(player.duration, player.position + 5000), null)
        }
        Rectangle {
            id: track
            anchors.left: toggle.right
            anchors.leftMargin: 40 * player.s
            anchors.right: time.left
            anchors.rightMargin: 40 * player.s
            anchors.verticalCenter: parent.verticalCenter
            height: 14 * player.s
            radius: height / 2
            color: "#45346A"
            Rectangle {
                width: player.duration > 0 ? parent.width * Math.min(1, player.position / player.duration) : 0
                height: parent.height
                radius: height / 2
                color: "#FFD200"
            }
            MouseArea {
                anchors.fill: parent
                anchors.margins: -30 * player.s
                onClicked: (mouse) => player.event("seek", player.duration * Math.max(0, Math.min(1, (mouse.x - 30 * player.s) / track.width)), null)
            }
        }
        Text {
            id: time
            anchors.right: parent.right
            anchors.rightMargin: 40 * player.s
            anchors.verticalCenter: parent.verticalCenter
            text: player.clock(player.position) + " / " + player.clock(player.duration)
            font.family: "Manrope"
            font.pixelSize: 36 * player.s
            color: "#FFFFFF"
        }
    }
}
