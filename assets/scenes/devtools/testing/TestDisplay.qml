import QtQuick

Item {
    Slot { objectName: "displaySlot" }
    // Beneath the row of dots.
    Caption { objectName: "gameName"; x: 104; y: 68; width: 320; height: 28; size: 19 }
    Slot { objectName: "gameOverSlot" }
    Slot { objectName: "pauseSlot" }
}
