import QtQuick

// A square sprite of assets/sprites, multiplied by `color`.
Item {
    id: icon

    property string sprite
    property color color: Theme.text
    property real size: 40

    implicitWidth: size
    implicitHeight: size

    Image {
        // Twice the pixels keep a small icon sharp wherever the scaled canvas puts it.
        readonly property int pixels: Math.ceil(icon.width * App.scale * (icon.width > 160 ? 1 : 2))

        anchors.fill: parent
        // Small icons repeat; a large one would only linger in the cache after it has changed.
        cache: pixels < 100
        opacity: icon.color.a
        sourceSize: Qt.size(pixels, pixels)
        source: icon.sprite ? "image://sprite/" + icon.sprite + "/" + icon.color.toString().slice(-6) : ""
    }
}
