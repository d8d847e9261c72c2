import QtQuick

// A category's symbol on a disc of its colour. TezCategoryIcon drives one from C++.
Item {
    id: icon

    property int category
    property real size: 96
    // Not lit, it is a faint shadow of itself.
    property bool lit: true

    implicitWidth: size
    implicitHeight: size

    Surface {
        objectName: "background"
        anchors.fill: parent
        radius: width / 2
        color: icon.lit ? Theme.categoryColors[icon.category] : "#14000000"
    }
    Icon {
        objectName: "icon"
        anchors.centerIn: parent
        size: icon.width * 0.58
        sprite: "category_" + Theme.categoryNames[icon.category].toLowerCase()
        color: icon.lit ? Theme.inverse : "#14000000"
    }
}
