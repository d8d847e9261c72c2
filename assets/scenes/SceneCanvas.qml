import QtQuick

// The parent of all scenes. The window sizes and scales it.
Item {
    readonly property color ground: Theme.ground

    transformOrigin: Item.TopLeft
}
