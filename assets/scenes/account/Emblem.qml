import QtQuick

// A sprite on a disc, with a few pieces floating around it.
Item {
    id: emblem

    property string sprite
    property color color

    Item {
        anchors.centerIn: parent

        Surface { anchors.centerIn: parent; width: 216; height: 216; radius: 108; color: Theme.wash(emblem.color) }
        Surface {
            anchors.centerIn: parent
            width: 152
            height: 152
            radius: 76
            color: emblem.color

            Icon { anchors.centerIn: parent; size: 80; sprite: emblem.sprite; color: Theme.inverse }
            Pop {}
        }
        Buddy { centerX: -168; centerY: 36; size: 92; rotation: -12; shape: "Square"; face: 1; color: Theme.reasoning }
        Buddy { centerX: 170; centerY: -24; size: 92; rotation: 10; shape: "Hexagon"; face: 2; color: Theme.awareness }
        Buddy { centerX: -140; centerY: -68; size: 36; rotation: -20; shape: "Heart"; color: Theme.reflex }
        Buddy { centerX: 146; centerY: 72; size: 40; rotation: 16; shape: "Star"; color: Theme.patience }
        Buddy { centerX: -240; centerY: -30; size: 20; color: Theme.precision }
        Buddy { centerX: 236; centerY: 48; size: 26; shape: "Diamond"; color: Theme.adaptability }
    }
}
