import QtQuick

// A card that can be pressed. Its children are its content.
Pressable {
    id: control

    property color color: Theme.card
    property color borderColor: Theme.line

    Card {
        anchors.fill: parent
        z: -1
        radius: control.radius
        color: control.down ? Qt.darker(control.color, 1.05) : control.color
        borderColor: Qt.darker(control.borderColor, control.hovered ? 1.25 : 1)
    }
}
