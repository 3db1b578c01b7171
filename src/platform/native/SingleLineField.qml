// A single-line native text field. The scene draws the field's background, so the
// control brings only its text, caret and selection.
import QtQuick
import QtQuick.Controls.Material

TextField {
    id: field

    property int returnKey: Qt.EnterKeyDefault
    signal event(string name, var a, var b)

    Material.theme: Material.Light
    background: Item {}
    padding: 0
    topInset: 0
    bottomInset: 0
    verticalAlignment: TextInput.AlignVCenter
    selectByMouse: true
    EnterKey.type: returnKey

    onTextChanged: event("text", text, null)
    onActiveFocusChanged: event("focus", activeFocus, null)
    Keys.onPressed: (key) => {
        event("key", key.key, null)
        key.accepted = false
    }
}
