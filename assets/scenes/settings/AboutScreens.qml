import QtQuick

Item {
    Slot { objectName: "moreInfoSlot" }
    Slot { objectName: "creditSlot" }
}
