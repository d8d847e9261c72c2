import QtQuick

Item {
    Slot { objectName: "resultsSlot" }
    Slot { objectName: "startSlot" }
    Slot { objectName: "tutorialSlot" }
    Slot { objectName: "displaySlot" }
    Slot { objectName: "countdownSlot" }
    Slot { objectName: "pauseSlot" }
}
