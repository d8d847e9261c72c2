import QtQuick

// A rounded rectangle: `color`, `radius`, `borderColor`, `borderWidth`. Use it for whatever has round corners, because
// a Rectangle's are jagged under the software renderer.
SoftwareSurface {
    id: surface

    Loader {
        anchors.fill: parent
        active: !surface.drawsItself
        sourceComponent: Rectangle {
            color: surface.color
            radius: surface.radius
            border.color: surface.borderColor
            border.width: surface.borderWidth
            border.pixelAligned: false
        }
    }
}
