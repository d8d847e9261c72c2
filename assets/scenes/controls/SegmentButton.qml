import QtQuick

// One half of a two-way switch.
Pressable {
    id: control

    property bool selected

    width: (parent.width - 12) / 2
    height: parent.height - 12
    y: 6
    radius: height / 2

    Surface {
        anchors.fill: parent
        z: -1
        visible: control.selected || control.hovered
        radius: control.radius
        color: control.selected ? Theme.card : Qt.darker(Theme.well, control.shade)
    }
    Heading {
        anchors.fill: parent
        leftPadding: 14
        rightPadding: 14
        text: control.text
        size: 24
        color: control.selected ? Theme.accent : Theme.softText
        horizontalAlignment: Text.AlignHCenter
    }
}
