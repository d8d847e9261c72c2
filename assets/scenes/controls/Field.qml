import QtQuick
import QtQuick.Templates as T

// One line of input, with its `term` as the hint. Enter runs its action or, without one, moves to the next control.
T.TextField {
    id: control

    property string term
    property string sprite
    property string actionName
    property bool secret: false
    readonly property bool visualFocus: activeFocus
    // Above its neighbours while it has the focus, so that none of them covers its ring.
    z: visualFocus ? 1 : 0

    implicitWidth: 576
    implicitHeight: Theme.controlHeight
    leftPadding: sprite ? 80 : 28
    rightPadding: 28
    verticalAlignment: TextInput.AlignVCenter
    font.pixelSize: Theme.bodySize
    font.family: Theme.bodyFont
    color: Theme.text
    selectionColor: Theme.focus
    selectedTextColor: Theme.inverse
    selectByMouse: true
    echoMode: secret ? TextInput.Password : TextInput.Normal
    passwordCharacter: "•"
    placeholderText: App.text(term)
    onAccepted: actionName ? App.trigger(control, actionName, 0) : nextItemInFocusChain().forceActiveFocus(Qt.TabFocusReason)
    // A hidden field would keep its cursor blinking.
    onVisibleChanged: if (!visible) focus = false

    background: Card {
        borderColor: control.hovered ? Theme.faint : Theme.line
        borderWidth: 2

        Icon {
            x: 26
            anchors.verticalCenter: parent.verticalCenter
            size: 34
            sprite: control.sprite
            color: Theme.softText
        }
        Label {
            x: control.leftPadding
            width: parent.width - x - control.rightPadding
            height: parent.height
            visible: control.length === 0 && control.preeditText === ""
            text: control.placeholderText
            color: Theme.softText
        }
        FocusRing { shown: control.visualFocus; radius: parent.radius }
    }
}
