import QtQuick

Item {
    Slot { objectName: "settingsSlot" }
    Slot { objectName: "educatorSlot" }
    Slot { objectName: "colorblindSlot" }
}
