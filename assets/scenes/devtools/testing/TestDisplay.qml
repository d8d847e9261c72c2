import QtQuick

Item {
    Slot { id: displaySlot; objectName: "displaySlot" }
    Caption {
        readonly property Item display: displaySlot.children.length > 0 ? displaySlot.children[0] : null

        objectName: "gameName"
        x: 104
        y: display ? display.underDots : 0
        width: 320
        height: 24
        size: 19
        visible: display !== null
    }
    Slot { objectName: "gameOverSlot" }
    Slot { objectName: "pauseSlot" }
}
