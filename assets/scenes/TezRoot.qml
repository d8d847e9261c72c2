import QtQuick

// The slots are stacked in the order in which the back key leaves them, last first.
Item {
    // The menu with its panels, and today's training. Both are hidden while a game is played.
    Slot {
        objectName: "mainRoot"

        Slot { objectName: "tabsRoot" }
        Slot { objectName: "settingsRoot" }
        Slot { objectName: "userSecretSlot" }
        Slot { objectName: "secretSlot" }
        Slot { objectName: "accountRoot" }
        Slot { objectName: "aboutRoot" }
        Slot { objectName: "welcomeSlot" }
        Slot { objectName: "helpSlot" }
        Slot { objectName: "newsSlot" }
    }
    Slot { objectName: "trainingRoot" }
    Slot { objectName: "hostRoot" }
    Slot { objectName: "colourWordRoot" }
}
