import QtQuick

Item {
    Slot { objectName: "gameSlot" }
    Slot { objectName: "helpSlot" }
}
