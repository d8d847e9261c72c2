import QtQuick

// A round button with a sprite. Its `term` is for screen readers.
Pressable {
    id: control

    property string sprite
    property color color: Theme.well
    property color iconColor: Theme.text

    implicitWidth: 72
    implicitHeight: implicitWidth
    radius: height / 2

    Surface {
        anchors.fill: parent
        z: -1
        radius: control.radius
        color: Qt.darker(control.color, control.shade)
        scale: control.down ? 0.94 : 1
    }

    Item {
        anchors.fill: parent

        Icon { anchors.centerIn: parent; size: control.width * 0.47; sprite: control.sprite; color: control.iconColor }
    }
}
