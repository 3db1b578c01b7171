// The camera with its live preview: a photo with the shutter, or a video that records until
// it is stopped or reaches its limit. In scan mode it only shows the preview, with the
// overlay over it, and the frames go to the code reader.
import QtQuick
import QtMultimedia

Rectangle {
    id: camera

    property bool video: false
    property bool scan: false
    property int maximumSeconds: 0
    property url outputFolder
    property string cancelLabel: "Cancel"
    property url overlay
    readonly property real s: width > 0 ? width / 1242 : 0.4
    readonly property bool recording: recorder.recorderState === MediaRecorder.RecordingState
    property int elapsed: 0
    signal event(string name, var a, var b)

    function focusFirst() { shutter.forceActiveFocus() }
    function press() {
        if (scan)
            return
        if (!video)
            imageCapture.captureToFile(outputFolder.toString().replace("file://", "") + "/photo.jpg")
        else if (recording)
            recorder.stop()
        else
            recorder.record()
    }

    color: "#000000"
    MouseArea { anchors.fill: parent }

    CaptureSession {
        camera: Camera { active: true }
        imageCapture: ImageCapture {
            id: imageCapture
            onImageSaved: (requestId, path) => camera.event("captured", path, null)
            onErrorOccurred: (requestId, error, message) => camera.event("error", message, null)
        }
        recorder: MediaRecorder {
            id: recorder
            outputLocation: camera.outputFolder
            onRecorderStateChanged: if (recorderState === MediaRecorder.StoppedState && actualLocation.toString().length > 0)
                camera.event("captured", actualLocation.toString().replace("file://", ""), null)
            onErrorOccurred: (error, message) => camera.event("error", message, null)
        }
        videoOutput: preview
    }
    VideoOutput {
        id: preview
        objectName: "preview"
        anchors.fill: parent
        fillMode: VideoOutput.PreserveAspectCrop
        Component.onCompleted: camera.event("sink", preview.videoSink, null)
    }
    Image {
        anchors.fill: parent
        source: camera.overlay
        fillMode: Image.PreserveAspectFit
        visible: camera.scan && source.toString().length > 0
    }
    Timer {
        interval: 1000
        repeat: true
        running: camera.recording
        onTriggered: {
            camera.elapsed += 1
            if (camera.maximumSeconds > 0 && camera.elapsed >= camera.maximumSeconds)
                recorder.stop()
        }
    }
    Text {
        anchors.top: parent.top
        anchors.topMargin: 60 * camera.s
        anchors.horizontalCenter: parent.horizontalCenter
        visible: camera.video
        text: Math.floor(camera.elapsed / 60) + ":" + String(camera.elapsed % 60).padStart(2, "0")
        font.family: "Manrope"
        font.pixelSize: 48 * camera.s
        color: camera.recording ? "#F05139" : "#FFFFFF"
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 320 * camera.s
        color: "#272732"
        opacity: 0.85
    }
    DialogButton {
        objectName: "cancel"
        anchors.left: parent.left
        anchors.leftMargin: 50 * camera.s
        anchors.verticalCenter: shutter.verticalCenter
        width: 300 * camera.s
        s: camera.s
        dark: true
        actionStyle: 2
        label: camera.cancelLabel
        onClicked: camera.event("cancel", null, null)
    }
    Rectangle {
        id: shutter
        objectName: "shutter"
        visible: !camera.scan
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 80 * camera.s
        width: 170 * camera.s
        height: width
        radius: width / 2
        color: camera.video ? "#F05139" : "#FFFFFF"
        border.width: 12 * camera.s
        border.color: shutter.activeFocus ? "#00B8DE" : "#E4E2EA"
        activeFocusOnTab: true
        Rectangle {
            anchors.centerIn: parent
            visible: camera.recording
            width: parent.width * 0.36
            height: width
            color: "#FFFFFF"
        }
        MouseArea { anchors.fill: parent; onClicked: camera.press() }
        Keys.onReturnPressed: camera.press()
        Keys.onEnterPressed: camera.press()
        Keys.onSpacePressed: camera.press()
    }
}
