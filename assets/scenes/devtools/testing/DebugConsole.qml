import QtQuick

Item {
    z: 50

    Shortcut { sequence: "F12"; autoRepeat: false; onActivated: dot.trigger() }
    Slot { objectName: "panelSlot" }
    Pressable {
        id: dot
        objectName: "toggleConsole"
        anchors.right: parent.right
        width: Theme.margin
        height: Theme.margin
        focusPolicy: Qt.NoFocus
        actionName: "toggleConsole"

        Surface { anchors.centerIn: parent; width: 12; height: 12; radius: 6; color: dot.hovered ? Theme.text : Theme.faint }
    }
}
