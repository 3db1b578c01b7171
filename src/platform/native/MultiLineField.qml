// A multi-line native text field; the return key starts a new line.
import QtQuick
import QtQuick.Controls.Material

TextArea {
    id: field

    property int returnKey: Qt.EnterKeyDefault
    signal event(string name, var a, var b)

    Material.theme: Material.Light
    background: Item {}
    // The style pads a field for its own underline (8 above, 16 below), which would leave
    // a field as tall as its text no room to draw it: the scene's text area is the field.
    padding: 0
    topPadding: 0
    bottomPadding: 0
    leftPadding: 0
    rightPadding: 0
    topInset: 0
    bottomInset: 0
    wrapMode: TextEdit.Wrap
    selectByMouse: true
    EnterKey.type: returnKey

    onTextChanged: event("text", text, null)
    onActiveFocusChanged: event("focus", activeFocus, null)
    Keys.onPressed: (key) => {
        event("key", key.key, null)
        key.accepted = false
    }
}
