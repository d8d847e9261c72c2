import QtQuick

// Its `argument` is its tab.
Pressable {
    id: control

    property int current
    property string sprite
    readonly property bool selected: current === argument
    readonly property color ink: selected ? Theme.accent : Theme.softText

    width: 192
    height: 94
    actionName: "showTab"

    Surface {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 4
        width: 104
        height: 54
        radius: 27
        visible: control.selected || control.hovered
        color: Qt.darker(control.selected ? Theme.wash(Theme.accent) : Theme.ground, control.shade)
    }
    Icon {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 13
        size: 36
        sprite: control.sprite
        color: control.ink
    }
    Heading {
        y: 60
        width: parent.width
        height: 30
        size: Theme.smallSize
        text: control.text
        color: control.ink
        horizontalAlignment: Text.AlignHCenter
    }
}
