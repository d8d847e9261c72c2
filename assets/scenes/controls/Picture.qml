import QtQuick

// Game pieces, a graph: whatever a controller puts into `drawing`.
DrawingItem {
    canvasScale: App.scale
}
