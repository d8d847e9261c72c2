import QtQuick

Item {
    // The margin to the left of the menu's title.
    Pressable {
        objectName: "diagnosticsSpot"
        width: Theme.margin
        height: Theme.headerHeight
        instant: true
        focusPolicy: Qt.NoFocus
        actionName: "knock"
    }
    Slot { objectName: "panelSlot" }
}
