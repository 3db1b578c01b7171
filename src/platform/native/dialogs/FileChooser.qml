// The file chooser that stands in for the gallery and for a missing camera: pictures or
// videos, one or several.
import QtQuick
import QtQuick.Dialogs
import QtQuick.Window

Item {
    id: chooser

    property string title
    property var nameFilters: []
    property bool several: false
    property url folder
    signal event(string name, var a, var b)

    function focusFirst() { }

    FileDialog {
        id: dialog
        objectName: "fileDialog"
        title: chooser.title
        nameFilters: chooser.nameFilters
        fileMode: chooser.several ? FileDialog.OpenFiles : FileDialog.OpenFile
        currentFolder: chooser.folder
        parentWindow: chooser.Window.window
        onAccepted: chooser.event("chosen", selectedFiles, null)
        onRejected: chooser.event("cancel", null, null)
    }
    // The chooser is made before it is laid into the window: it opens once it has one.
    Component.onCompleted: Qt.callLater(dialog.open)
}
