import QtQuick

Item {
    Slot { objectName: "screens" }
    Slot { objectName: "overlay" }
}
