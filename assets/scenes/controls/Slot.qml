import QtQuick

// The place of a view that a controller loads. Later slots lie over earlier ones.
Item {
    anchors.fill: parent
}
