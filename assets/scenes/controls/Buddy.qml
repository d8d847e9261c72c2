import QtQuick

// A game piece as an illustration, placed by its centre. `face` is 1 to 3, or 0 for none.
Icon {
    id: buddy

    property string shape: "Circle"
    property int face
    property real centerX
    property real centerY

    x: centerX - width / 2
    y: centerY - height / 2
    sprite: "Sprite_Shape_" + shape

    Icon {
        anchors.centerIn: parent
        size: buddy.size
        sprite: buddy.face ? "Sprite_Face_Smile" + buddy.face : ""
        color: Theme.inverse
    }
    Pop { startScale: 0.6 }
}
