import QtQuick

// A row with a caption and a switch. Its action gets 1 when it is turned on and 0 when it is turned off.
Pressable {
    id: control

    property string sprite

    implicitWidth: 576
    implicitHeight: Theme.controlHeight
    checkable: true
    argument: checked ? 1 : 0

    Card { anchors.fill: parent; z: -1; borderColor: control.hovered ? Theme.faint : Theme.line }

    Item {
        anchors.fill: parent

        Icon { x: 26; anchors.verticalCenter: parent.verticalCenter; size: 36; sprite: control.sprite }
        Label {
            x: control.sprite ? 82 : 28
            width: track.x - x - 16
            height: parent.height
            text: control.text
        }
        Surface {
            id: track
            anchors.verticalCenter: parent.verticalCenter
            x: parent.width - width - 24
            width: 84
            height: 48
            radius: 24
            color: Qt.darker(control.checked ? Theme.good : Theme.faint, control.shade)

            Surface {
                x: control.checked ? 41 : 5
                y: 5
                width: 38
                height: 38
                radius: 19
                color: Theme.card

                Behavior on x { NumberAnimation { duration: Theme.quick; easing.type: Easing.OutQuad } }
            }
        }
    }
}
