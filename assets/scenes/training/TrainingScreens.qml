import QtQuick

Item {
    Slot { objectName: "todaySlot" }
    Slot { objectName: "doneSlot" }
    Slot { objectName: "exploreSlot" }
}
