import QtQuick

// A figure under its caption.
Card {
    property alias term: caption.term
    property alias valueName: value.objectName
    property alias text: value.text

    implicitWidth: 278
    implicitHeight: 136

    Caption { id: caption; x: 16; y: 16; width: parent.width - 32; height: 32; horizontalAlignment: Text.AlignHCenter }
    Heading {
        id: value
        x: 16
        y: 48
        width: parent.width - 32
        height: 72
        size: Theme.titleSize
        horizontalAlignment: Text.AlignHCenter
    }
    Pop {}
}
