import QtQuick

// Game pieces, a graph: whatever a controller puts into `drawing`.
DrawingItem {
    textureSize: Qt.size(Math.ceil(width * App.scale * (width > 160 ? 1 : 2)),
                         Math.ceil(height * App.scale * (width > 160 ? 1 : 2)))
}
