import QtQuick

// A pill with a caption, and a `sprite` before it if one is given. A screen has one Primary button.
Pressable {
    id: control

    enum Kind { Primary, Secondary, Quiet }

    property int kind: Button.Primary
    property string sprite
    property color color: kind === Button.Primary ? Theme.accent : Theme.well
    property color textColor: kind === Button.Primary ? Theme.inverse : Theme.text
    property int size: kind === Button.Quiet ? Theme.bodySize : 30

    implicitWidth: 360
    implicitHeight: kind === Button.Quiet ? 68 : Theme.controlHeight
    radius: height / 2
    opacity: enabled ? 1 : 0.45

    Surface {
        anchors.fill: parent
        z: -1
        visible: control.kind !== Button.Quiet || control.hovered || control.down
        radius: control.radius
        color: Qt.darker(control.color, control.shade)
        scale: control.down ? 0.98 : 1
    }

    Item {
        anchors.fill: parent

        Icon {
            id: symbol
            anchors.verticalCenter: parent.verticalCenter
            x: caption.x + (caption.width - caption.contentWidth) / 2 - width - 14
            size: control.size
            sprite: control.sprite
            color: control.textColor
        }
        Heading {
            id: caption
            anchors.fill: parent
            anchors.margins: 6
            anchors.leftMargin: control.sprite ? 22 + symbol.width + 14 : 22
            anchors.rightMargin: 22
            horizontalAlignment: Text.AlignHCenter
            text: control.text
            size: control.size
            color: control.textColor
        }
    }
}
