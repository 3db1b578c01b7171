// A progress bar or a spinner with a title and a message. Without cancelable it cannot be
// closed by the member.
import QtQuick

DialogFrame {
    id: progress

    property string title
    property string message
    property bool spinner: true
    property real value: 0
    signal event(string name, var a, var b)

    function focusFirst() { progress.forceActiveFocus() }
    onOutside: if (cancelable) event("cancel", null, null)

    Item {
        width: parent.width
        height: 150 * progress.s
        visible: progress.spinner
        Item {
            id: ring
            objectName: "spinner"
            anchors.centerIn: parent
            width: 150 * progress.s
            height: width
            Repeater {
                model: 8
                Rectangle {
                    readonly property real angle: index * Math.PI / 4
                    width: 26 * progress.s
                    height: width
                    radius: width / 2
                    color: progress.dark ? "#FFD200" : "#6950A1"
                    opacity: 0.25 + 0.75 * index / 7
                    x: ring.width / 2 + Math.cos(angle) * ring.width * 0.4 - width / 2
                    y: ring.height / 2 + Math.sin(angle) * ring.height * 0.4 - height / 2
                }
            }
            RotationAnimator on rotation {
                from: 0; to: 360; duration: 1000; loops: Animation.Infinite
                running: progress.spinner && progress.visible
            }
        }
    }
    DialogText { heading: true; s: progress.s; text: progress.title; color: progress.textColor }
    DialogText { s: progress.s; text: progress.message; color: progress.secondaryColor }
    Rectangle {
        objectName: "bar"
        visible: !progress.spinner
        width: parent.width
        height: 28 * progress.s
        radius: height / 2
        color: progress.dark ? "#45346A" : "#F4F2F9"
        Rectangle {
            width: parent.width * Math.max(0, Math.min(1, progress.value))
            height: parent.height
            radius: height / 2
            color: progress.dark ? "#FFD200" : "#6950A1"
        }
    }
    DialogText {
        visible: !progress.spinner
        s: progress.s
        text: Math.round(progress.value * 100) + " %"
        color: progress.secondaryColor
    }
}
