// A multi-line native text field; the return key starts a new line.
import QtQuick
import QtQuick.Controls.Material

TextArea {
    id: field

    property int returnKey: Qt.EnterKeyDefault
    signal event(string name, var a, var b)

    Material.theme: Material.Light
    background: Item {}
    padding: 0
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
