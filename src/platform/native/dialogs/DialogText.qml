// A heading (Quicksand Bold) or a body text (Manrope) of a dialog.
import QtQuick

Text {
    property bool heading: false
    property real s: 0.4
    width: parent ? parent.width : 0
    visible: text.length > 0
    wrapMode: Text.Wrap
    horizontalAlignment: Text.AlignHCenter
    font.family: heading ? "Quicksand" : "Manrope"
    font.bold: heading
    font.pixelSize: (heading ? 56 : 42) * s
    lineHeight: heading ? 1.0 : 1.15
}
